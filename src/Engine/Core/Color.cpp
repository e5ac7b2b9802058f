/*
 * Parses colours from hexadecimal text and blends two of them channel by channel, alpha included.
 */
#include "Engine/Core/Color.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace YmoGames::inline Engine {

std::optional<Color> Color::FromHex(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;

    uint32_t bits = 0;
    const char* last = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12G456" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, last, bits, 16).ptr != last)
        return std::nullopt;
    // Six digits get a full alpha, so that red is the top byte in both forms: #FF8000 becomes
    // 0xFF8000FF.
    if (text.size() == 7)
        bits = bits << 8 | 0xFF;

    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Color::MixedWith(Color other, float share) const
{
    return {std::lerp(r, other.r, share), std::lerp(g, other.g, share), std::lerp(b, other.b, share),
            std::lerp(a, other.a, share)};
}

}
