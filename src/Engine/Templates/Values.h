#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/NamedEnum.h"
#include "Engine/Core/Strings.h"

// How attribute values are written. Each function says whether the text was a value of that type.
namespace YmoGames::inline Engine {

bool ParseValue(std::string_view text, std::string_view& value);
bool ParseValue(std::string_view text, std::string& value);
bool ParseValue(std::string_view text, bool& value);
bool ParseValue(std::string_view text, int& value);
bool ParseValue(std::string_view text, float& value);
bool ParseValue(std::string_view text, Color& value);

// One number stands for all components; two numbers of a Vec3 leave z at 0.
bool ParseValue(std::string_view text, Vec2& value);
bool ParseValue(std::string_view text, Vec3& value);

// "all", "vertical horizontal" or "top right bottom left".
bool ParseValue(std::string_view text, Insets& value);

// Items are separated by commas, or by spaces where there is no comma.
template<typename T>
bool ParseValue(std::string_view text, std::vector<T>& values)
{
    values.clear();
    for (const std::string_view item : Split(text, text.find(',') == std::string_view::npos ? Whitespace : ",")) {
        if (!ParseValue(Trim(item), values.emplace_back()))
            return false;
    }
    return true;
}

}
