#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Declares an enum class whose members can be turned into their names and back, for keys in files, logs and events:
//
//     NAMED_ENUM(Weather, Sun, Rain, Snow = 10);
#define NAMED_ENUM(Type, ...)                                                                                          \
    enum class Type : int32_t { __VA_ARGS__ };                                                                         \
    inline const ::YmoGames::EnumTable& TableOf(Type)                                                                  \
    {                                                                                                                  \
        static const ::YmoGames::EnumTable Table(#__VA_ARGS__);                                                        \
        return Table;                                                                                                  \
    }                                                                                                                  \
    static_assert(true, "takes the semicolon")

namespace YmoGames::inline Engine {

// The names and values of one enum, read from the text of its declaration.
struct EnumTable {
    struct Member {
        std::string_view name;
        int32_t value;
    };

    explicit EnumTable(std::string_view declaration);

    std::string_view NameOf(int32_t value) const;
    std::optional<int32_t> ValueOf(std::string_view name) const;

    std::vector<Member> members;
};

template<typename Enum>
concept NamedEnum = requires(Enum member) { TableOf(member); };

// Empty for a value that is no member.
std::string_view NameOf(NamedEnum auto member)
{
    return TableOf(member).NameOf(static_cast<int32_t>(member));
}

template<NamedEnum Enum>
std::optional<Enum> FromName(std::string_view name)
{
    const auto value = TableOf(Enum()).ValueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

template<NamedEnum Enum>
std::vector<Enum> MembersOf()
{
    std::vector<Enum> members;
    for (const EnumTable::Member& member : TableOf(Enum()).members)
        members.push_back(static_cast<Enum>(member.value));
    return members;
}

// The member that many places after the first of a run.
template<NamedEnum Enum>
Enum Offset(Enum first, auto places)
{
    return static_cast<Enum>(static_cast<int32_t>(first) + static_cast<int32_t>(places));
}

// Lets a template attribute name a member.
template<NamedEnum Enum>
bool ParseValue(std::string_view text, Enum& value)
{
    const auto member = FromName<Enum>(text);
    value = member.value_or(value);
    return member.has_value();
}

}
