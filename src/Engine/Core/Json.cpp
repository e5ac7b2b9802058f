/*
 * Converts JSON text to a variant-based value and back, with the library's own type as the step
 * between. Parse checks the syntax and the depth before FromNative copies the tree, and both dumps
 * go through ToNative. The accessors do not fail on a value of another kind: they give an empty
 * result or the caller's fallback instead.
 */
#include "Engine/Core/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace YmoGames::inline Engine {

namespace {

using Native = nlohmann::ordered_json;

// Conversion recurses, so a hostile file could otherwise exhaust the stack.
constexpr int MaxDepth = 32;

Json FromNative(const Native& native)
{
    if (native.is_object()) {
        Json::Members members;
        for (const auto& member : native.items())
            members.emplace_back(member.key(), FromNative(member.value()));
        return members;
    }
    if (native.is_array()) {
        Json::Array items;
        std::ranges::transform(native, std::back_inserter(items), FromNative);
        return items;
    }
    // The library counts unsigned numbers as integers too, so this test comes first. Values beyond
    // int64_t are capped: 18446744073709551615 becomes 9223372036854775807.
    if (native.is_number_unsigned())
        return std::min<uint64_t>(native.get<uint64_t>(), std::numeric_limits<int64_t>::max());
    if (native.is_number_integer())
        return native.get<int64_t>();
    if (native.is_number_float())
        return native.get<double>();
    if (native.is_boolean())
        return native.get<bool>();
    return native.is_string() ? Json(native.get<std::string>()) : Json();
}

Native ToNative(const Json& json)
{
    if (const auto* members = json.As<Json::Members>()) {
        Native object = Native::object();
        // A name that occurs twice in the list is written once, with the later value.
        for (const auto& [name, value] : *members)
            object[name] = ToNative(value);
        return object;
    }
    if (const auto* items = json.As<Json::Array>()) {
        Native array = Native::array();
        std::ranges::transform(*items, std::back_inserter(array), ToNative);
        return array;
    }
    if (const auto* whole = json.As<int64_t>())
        return *whole;
    if (const auto* real = json.As<double>())
        return *real;
    if (const auto* flag = json.As<bool>())
        return *flag;
    // The other kinds are ruled out by now, so a value that is not null must hold a string and the
    // pointer can be followed.
    return json.IsNull() ? Native() : Native(*json.As<std::string>());
}

// An indent of -1 puts everything on one line. Invalid UTF-8 is written as the replacement
// character, where the library would throw by default.
std::string DumpWithIndent(const Json& json, int indent)
{
    return ToNative(json).dump(indent, ' ', false, Native::error_handler_t::replace);
}

}

Json::Json(bool value)
    : _value(value)
{
}

Json::Json(double value)
    : _value(value)
{
}

// Without this overload a string literal would turn into a bool, since that conversion is
// preferred to one through a class. The pointer must not be null.
Json::Json(const char* value)
    : _value(std::string(value))
{
}

Json::Json(std::string_view value)
    : _value(std::string(value))
{
}

Json::Json(std::string value)
    : _value(std::move(value))
{
}

Json::Json(Array value)
    : _value(std::move(value))
{
}

Json::Json(Members value)
    : _value(std::move(value))
{
}

std::optional<Json> Json::Parse(std::string_view text)
{
    // Returning false drops a value but does not make the parser report an error. The flag
    // remembers it, so that a text nested too deeply is refused as a whole and not returned with
    // parts left out.
    bool isTooDeep = false;
    const auto watchDepth = [&isTooDeep](int depth, Native::parse_event_t, Native&) {
        isTooDeep |= depth > MaxDepth;
        return !isTooDeep;
    };
    // The last argument turns exceptions off; malformed text gives a discarded value instead.
    const Native native = Native::parse(text, watchDepth, false);
    if (native.is_discarded() || isTooDeep)
        return std::nullopt;
    return FromNative(native);
}

std::string Json::Dump() const
{
    return DumpWithIndent(*this, -1);
}

std::string Json::DumpIndented() const
{
    return DumpWithIndent(*this, 2);
}

// Whole numbers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
std::optional<double> Json::AsNumber() const
{
    if (const auto* whole = As<int64_t>())
        return static_cast<double>(*whole);
    const auto* real = As<double>();
    return real ? std::optional(*real) : std::nullopt;
}

std::string Json::TextOr(std::string_view fallback) const
{
    const auto* text = As<std::string>();
    return text ? *text : std::string(fallback);
}

const Json::Array& Json::ItemsOrNone() const
{
    // A static list, so that the returned reference stays valid when there is nothing to refer to.
    static const Array None;
    return As<Array>() ? *As<Array>() : None;
}

const Json::Members& Json::MembersOrNone() const
{
    static const Members None;
    return As<Members>() ? *As<Members>() : None;
}

// Searches from the front, in time that grows with the number of members. A missing name gives a
// null value, whose own look-ups give null again. Appending a member with Set can move the others
// and so invalidate the reference.
const Json& Json::operator[](std::string_view name) const
{
    static const Json Absent;
    const Members& members = MembersOrNone();
    const auto found = std::ranges::find(members, name, &Members::value_type::first);
    return found == members.end() ? Absent : found->second;
}

void Json::Set(std::string_view name, Json value)
{
    // A value that is no object is destroyed here. The new member was passed by value, so it may
    // have been copied from this same Json.
    auto& members = As<Members>() ? std::get<Members>(_value) : _value.emplace<Members>();
    const auto found = std::ranges::find(members, name, &Members::value_type::first);
    if (found == members.end())
        members.emplace_back(name, std::move(value));
    else
        found->second = std::move(value);
}

// The kinds must match as well, so 1 and 1.0 differ, and so do objects with the same members in
// another order.
bool Json::operator==(const Json& other) const = default;

}
