/*
 * Turns attribute text into typed values through overloads of one function, each returning whether
 * the text fitted. Numbers and colours go through Take, which keeps the target's old value on
 * failure. Vectors and insets first become a list of floats, whose count then decides how the
 * components are filled.
 */
#include "Engine/Templates/Values.h"

namespace YmoGames::inline Engine {

namespace {

template<typename T>
bool Take(std::optional<T> parsed, T& value)
{
    value = parsed.value_or(value);
    return parsed.has_value();
}

// Empty when any of them is malformed.
std::vector<float> Numbers(std::string_view text)
{
    std::vector<float> numbers;
    return ParseValue(text, numbers) ? numbers : std::vector<float>();
}

}

bool ParseValue(std::string_view text, std::string_view& value)
{
    value = text;
    return true;
}

bool ParseValue(std::string_view text, std::string& value)
{
    value = text;
    return true;
}

bool ParseValue(std::string_view text, bool& value)
{
    // Text that is neither word leaves the value false, where the number overloads would keep the
    // old one.
    value = text == "true";
    return value || text == "false";
}

bool ParseValue(std::string_view text, int& value)
{
    return Take(ParseNumber<int>(Trim(text)), value);
}

bool ParseValue(std::string_view text, float& value)
{
    return Take(ParseNumber<float>(Trim(text)), value);
}

bool ParseValue(std::string_view text, Color& value)
{
    return Take(Color::FromHex(text), value);
}

bool ParseValue(std::string_view text, Vec2& value)
{
    const auto numbers = Numbers(text);
    if (numbers.empty() || numbers.size() > 2)
        return false;
    value = {numbers.front(), numbers.back()};
    return true;
}

bool ParseValue(std::string_view text, Vec3& value)
{
    const auto numbers = Numbers(text);
    switch (numbers.size()) {
    case 1: value = Vec3(numbers[0]); return true;
    case 2: value = {numbers[0], numbers[1], 0}; return true;
    case 3: value = {numbers[0], numbers[1], numbers[2]}; return true;
    default: return false;
    }
}

bool ParseValue(std::string_view text, Insets& value)
{
    const auto numbers = Numbers(text);
    const size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4)
        return false;
    // The modulo repeats a short list: "4 8" reads indices 0, 1, 0, 1 and gives 4, 8, 4, 8. A
    // count of 0 must be rejected first, or it would divide by zero.
    value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
    return true;
}

}
