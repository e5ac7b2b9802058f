#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace YmoGames::inline Engine {

// A JSON value whose objects keep their members in order. It keeps the slow-to-compile JSON library in one file.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(bool value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(Array value);
    Json(Members value);
    Json(std::integral auto value)
        : _value(static_cast<int64_t>(value))
    {
    }

    // Nothing when the text is malformed or nested deeper than any of our data.
    static std::optional<Json> Parse(std::string_view text);

    // On one line without spaces, or indented for people.
    std::string Dump() const;
    std::string DumpIndented() const;

    // The content when it is a bool, int64_t, double, std::string, Array or Members; otherwise null.
    template<typename T>
    const T* As() const
    {
        return std::get_if<T>(&_value);
    }

    bool IsNull() const { return As<std::monostate>() != nullptr; }
    std::optional<double> AsNumber() const;
    std::string TextOr(std::string_view fallback) const;
    const Array& ItemsOrNone() const;
    const Members& MembersOrNone() const;

    // A null value when there is no such member, so that look-ups can be chained.
    const Json& operator[](std::string_view name) const;

    // Replaces or appends a member; any other kind of value becomes an object first.
    void Set(std::string_view name, Json value);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Members> _value;
};

}
