/*
 * Breaks shaped glyphs into lines and measures the block they form. Break takes lines from
 * NextLine until the glyphs run out, and BreakEvenly repeats Break at shrinking widths. The text
 * is never shaped again; glyphs are judged by the character that their cluster points to.
 */
#include "Engine/Text/Paragraph.h"

#include <algorithm>

namespace YmoGames::inline Engine {

namespace {

// Japanese has no spaces; a line may end after any of its characters, unless the next is one of these.
constexpr std::u32string_view NeverStartsALine = U"、。！？）」』・ーっゃゅょッャュョァィゥェォ!?),.:";

bool IsJapanese(char32_t character)
{
    return (character >= 0x3000 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

}

Paragraph::Paragraph(const Font& font, RichText text, float letterSpacing)
    : _text(std::move(text))
    , _glyphs(font.Shape(_text.characters))
{
    for (ShapedGlyph& glyph : _glyphs) {
        glyph.advance += letterSpacing;
        // Half the spacing goes before the glyph, which keeps it centred in its wider advance.
        glyph.offset.x += letterSpacing / 2;
    }
}

Paragraph::Block Paragraph::Break(float width) const
{
    Block block;
    for (size_t next = 0; next < _glyphs.size();) {
        const Line& line = block.lines.emplace_back(NextLine(next, width));
        block.size.x = std::max(block.size.x, line.width);

        next = line.endGlyph;
        // Spaces at a break belong to no line. At most one newline is taken, so "a\n\nb" keeps its
        // empty middle line.
        while (next < _glyphs.size() && CharacterOf(next) == ' ')
            ++next;
        if (next < _glyphs.size() && CharacterOf(next) == '\n')
            ++next;
    }
    block.size.y = LineHeight * static_cast<float>(std::max<size_t>(block.lines.size(), 1));
    return block;
}

Paragraph::Block Paragraph::BreakEvenly(float width) const
{
    constexpr float Narrowing = 0.98f;
    Block block = Break(width);
    while (block.lines.size() > 1) {
        // Narrowing starts from the widest line, not from the limit. A word that cannot shrink
        // leaves the width unchanged and ends the loop.
        Block narrower = Break(block.size.x * Narrowing);
        if (narrower.lines.size() > block.lines.size() || narrower.size.x >= block.size.x)
            break;
        block = std::move(narrower);
    }
    return block;
}

Paragraph::Line Paragraph::NextLine(size_t first, float width) const
{
    Line line{first, first, 0};
    std::optional<Line> upToLastBreak;
    for (size_t& end = line.endGlyph; end < _glyphs.size() && CharacterOf(end) != '\n'; ++end) {
        // The copy is taken before this glyph's advance is added, so it ends in front of the
        // glyph. Requiring end > first makes each line take at least one glyph or stop at a
        // newline.
        if (end > first && CanBreakBefore(end))
            upToLastBreak = line;
        line.width += _glyphs[end].advance;
        if (line.width > width && upToLastBreak)
            return *upToLastBreak;
    }
    return line;
}

bool Paragraph::CanBreakBefore(size_t glyph) const
{
    const char32_t previous = CharacterOf(glyph - 1);
    const char32_t next = CharacterOf(glyph);
    // In a run of spaces only the first offers a break; Break skips the rest.
    if (previous == ' ')
        return false;
    if (next == ' ')
        return true;
    return (IsJapanese(previous) || IsJapanese(next)) && NeverStartsALine.find(next) == std::u32string_view::npos;
}

}
