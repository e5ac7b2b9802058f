#pragma once

#include "BaseGame/Common/Numbers.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/NamedEnum.h"

#include <tuple>

// A record lists its fields once, and reading, writing and its cloud copy all follow that list:
//
//     static constexpr auto Fields() { return std::tuple(Field{"gold", "g", &Self::gold}, ...); }
namespace YmoGames::inline Models {

template<typename Record, typename Value>
struct Field {
    constexpr Field(std::string_view fieldName, std::string_view fieldShortKey, Value Record::* fieldMember)
        : name(fieldName)
        , shortKey(fieldShortKey)
        , member(fieldMember)
    {
    }

    // For a record that has its own names everywhere.
    constexpr Field(std::string_view fieldName, Value Record::* fieldMember)
        : Field(fieldName, fieldName, fieldMember)
    {
    }

    std::string_view name;
    std::string_view shortKey;
    Value Record::* member;
};

enum class Keys { Names, Short };

template<typename T>
concept HasFields = requires { T::Fields(); };

template<typename T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

template<typename T>
Json WriteJson(const T& value, Keys keys = Keys::Names)
{
    if constexpr (HasFields<T>) {
        const auto memberOf = [&](const auto& field) {
            return Json::Members::value_type(keys == Keys::Short ? field.shortKey : field.name,
                                             WriteJson(value.*field.member, keys));
        };
        return std::apply([&](const auto&... fields) { return Json::Members{memberOf(fields)...}; }, T::Fields());
    } else if constexpr (List<T>) {
        Json::Array items;
        for (const typename T::value_type& item : value)
            items.push_back(WriteJson(item, keys));
        return items;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int32_t>(value);
    } else {
        return value;
    }
}

namespace Detail {

template<typename T>
bool ReadInto(const Json& json, T& value, Keys keys);

template<HasFields T>
bool ReadValue(const Json& json, T& record, Keys keys)
{
    const auto read = [&](const auto& field) {
        return ReadInto(json[keys == Keys::Short ? field.shortKey : field.name], record.*field.member, keys);
    };
    return json.As<Json::Members>()
        && std::apply([&](const auto&... fields) { return (read(fields) && ...); }, T::Fields());
}

template<List T>
bool ReadValue(const Json& json, T& list, Keys keys)
{
    list.clear();
    for (const Json& written : json.ItemsOrNone()) {
        typename T::value_type item{};
        if (!ReadInto(written, item, keys))
            return false;
        list.push_back(std::move(item));
    }
    return json.As<Json::Array>() != nullptr;
}

template<std::signed_integral T>
bool ReadValue(const Json& json, T& number, Keys)
{
    const int64_t* whole = json.As<int64_t>();
    number = whole ? Mivora::Saturate<T>(*whole) : Mivora::SaturateReal<T>(json.AsNumber().value_or(0));
    return json.AsNumber().has_value();
}

inline bool ReadValue(const Json& json, float& number, Keys)
{
    constexpr double Largest = std::numeric_limits<float>::max();
    number = static_cast<float>(std::clamp(json.AsNumber().value_or(0), -Largest, Largest));
    return json.AsNumber().has_value();
}

// By number, or by name where people write the file.
template<NamedEnum T>
bool ReadValue(const Json& json, T& member, Keys keys)
{
    if (const auto* name = json.As<std::string>())
        return ParseValue(*name, member);
    int32_t number = 0;
    const bool isNumber = ReadValue(json, number, keys);
    member = static_cast<T>(number);
    return isNumber;
}

template<typename T>
    requires std::same_as<T, bool> || std::same_as<T, std::string>
bool ReadValue(const Json& json, T& value, Keys)
{
    value = json.As<T>() ? *json.As<T>() : T();
    return json.As<T>() != nullptr;
}

template<typename T>
bool ReadInto(const Json& json, T& value, Keys keys)
{
    return json.IsNull() || ReadValue(json, value, keys);
}

}

// The door for outside data: all of it or nothing. Missing members keep the values of a new T, unknown ones are
// ignored, numbers stop at the ends of their type, and a member of the wrong kind refuses the whole.
template<typename T>
std::optional<T> ReadJson(const Json& json, Keys keys = Keys::Names)
{
    T value{};
    return Detail::ReadValue(json, value, keys) ? std::optional(std::move(value)) : std::nullopt;
}

}
