#pragma once

#include "Engine/Render/Bitmap.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace YmoGames::inline Engine {

// Lengths are in ems, so one shaping serves every text size.
struct ShapedGlyph {
    uint32_t id;
    // The index of the character that it stands for.
    uint32_t cluster;
    float advance;
    Vec2 offset;
};

// The game's typeface.
class Font {
public:
    // How far from a glyph's edge its distance field reaches, in ems; no outline can be wider.
    static constexpr float FieldReach = 0.25f;

    // The height of a capital letter, in ems. Lines are centred on it, which looks right for labels.
    static constexpr float CapHeight = 0.73f;

    explicit Font(const std::filesystem::path& path);
    ~Font();

    std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
    bool HasGlyph(char32_t character) const;

    // The signed distance to the glyph's edge, from which it is drawn at any size and with any outline. The bitmap's
    // extent is in ems from the pen position.
    Bitmap RenderField(uint32_t glyph) const;

private:
    struct Faces;

    std::unique_ptr<Faces> _faces;
};

}
