#pragma once

#include "Engine/Text/Font.h"
#include "Engine/Text/RichText.h"

namespace YmoGames::inline Engine {

// A shaped text that can be broken into lines at any width. Lengths are in ems.
class Paragraph {
public:
    static constexpr float LineHeight = 1.25f;

    struct Line {
        size_t firstGlyph;
        size_t endGlyph;
        float width;
    };

    struct Block {
        std::vector<Line> lines;
        Vec2 size{0};
    };

    Paragraph(const Font& font, RichText text, float letterSpacing);

    // Breaks at spaces and between Japanese characters. A word that is too long stays whole and widens the block.
    Block Break(float width) const;

    // As many lines as Break gives, but of about equal length, so that no word is left alone on the last.
    Block BreakEvenly(float width) const;

    const ShapedGlyph& Glyph(size_t index) const { return _glyphs[index]; }
    std::optional<Color> ColorOf(size_t glyph) const { return _text.colors[_glyphs[glyph].cluster]; }
    char32_t CharacterOf(size_t glyph) const { return _text.characters[_glyphs[glyph].cluster]; }

private:
    Line NextLine(size_t first, float width) const;
    bool CanBreakBefore(size_t glyph) const;

    RichText _text;
    std::vector<ShapedGlyph> _glyphs;
};

}
