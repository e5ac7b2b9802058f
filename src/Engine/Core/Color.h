#pragma once

#include <optional>
#include <string_view>

namespace YmoGames::inline Engine {

// A colour with straight (not premultiplied) alpha; every channel runs from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> FromHex(std::string_view text);

    Color Faded(float opacity) const { return {r, g, b, a * opacity}; }
    Color MixedWith(Color other, float share) const;

    bool operator==(const Color&) const = default;
};

}
