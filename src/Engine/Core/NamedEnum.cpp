/*
 * Reads an enum's names and values from the text of its member list and looks them up in both
 * directions.
 */
#include "Engine/Core/NamedEnum.h"

#include "Engine/Core/Strings.h"

#include <algorithm>

namespace YmoGames::inline Engine {

// The names are views into the declaration, which must outlive the table; NAMED_ENUM passes a
// string literal.
EnumTable::EnumTable(std::string_view declaration)
{
    // Counts as the language does: "Sun, Rain, Snow = 10" gives 0, 1 and 10, and a further member
    // would get 11.
    int32_t next = 0;
    for (const std::string_view entry : Split(declaration, ",")) {
        const auto words = Split(entry, "= ");
        // The value must be a plain decimal number; for an expression or another member's name,
        // value() throws.
        if (words.size() > 1)
            next = ParseNumber<int32_t>(words[1]).value();
        if (!words.empty())
            members.push_back({words[0], next++});
    }
}

std::string_view EnumTable::NameOf(int32_t value) const
{
    const auto found = std::ranges::find(members, value, &Member::value);
    return found == members.end() ? std::string_view() : found->name;
}

std::optional<int32_t> EnumTable::ValueOf(std::string_view name) const
{
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? std::nullopt : std::optional(found->value);
}

}
