/*
 * Turns a string into glyphs in three cached stages: shaping, breaking into lines at a font size,
 * and shrinking until the result fits the widget. Painting and measuring ask for the stages they
 * need, and a changed text or markup setting drops them all. Measures inside a paragraph are in
 * ems and become canvas units when multiplied by the font size.
 */
#include "Engine/UI/Text.h"

#include "Engine/Runtime.h"

#include <limits>

namespace YmoGames::inline Engine {

namespace {

constexpr float ShrinkStep = 0.95f;
constexpr float TiniestFontSize = 1;

// Forgives rounding when a text is given exactly the size that it asked for.
constexpr float Slack = 0.05f;

// Outlined letters stand a little apart, so that their outlines do not close the gaps.
constexpr float SpacingPerOutline = 0.2f;

}

Text::Text(Object& object)
    : Graphic(object)
    , brush(Brush::FromAttributes(Source()))
    , _alignment(Source().Choose<float>("align", {{"center", 0.5f}, {"left", 0}, {"right", 1}}),
                 Source().Choose<float>("valign", {{"center", 0.5f}, {"top", 0}, {"bottom", 1}}))
{
}

void Text::SetText(std::string text)
{
    if (text == _text)
        return;
    _text = std::move(text);
    Invalidate();
}

void Text::DisableMarkup()
{
    _takesMarkup = false;
    Invalidate();
}

// Later passes cover earlier ones: the lowered outline that forms the lip, then the outline in
// place, then the letters.
void Text::Paint(Painter& painter) const
{
    if (_outlineWidth > 0) {
        if (_lipDepth > 0)
            PaintGlyphs(painter, _lipDepth, true);
        PaintGlyphs(painter, 0, true);
    }
    PaintGlyphs(painter, 0, false);
}

Vec2 Text::PreferredSize(float width) const
{
    // The box serves as the cache's key. Without wrapping, the width does not affect the lines, so
    // it is left out and a new width costs no new arrangement.
    const Vec2 box(_wraps ? width : 0, 0);
    if (!_preferred || _preferred->box != box)
        _preferred = Arrange(box, _fontSize);
    return glm::min(ExtentOf(*_preferred), Vec2(width, std::numeric_limits<float>::max()));
}

void Text::Invalidate()
{
    _shaped.reset();
    _preferred.reset();
    _fitted.reset();
}

const Paragraph& Text::Shaped() const
{
    if (!_shaped) {
        RichText text = _takesMarkup ? RichText::Parse(_text) : RichText::Plain(_text);
        _shaped.emplace(GetRuntime().assets.GetFont(), std::move(text), _outlineWidth * SpacingPerOutline);
    }
    return *_shaped;
}

const Text::Arrangement& Text::Fitted() const
{
    const Vec2 box = _widget.Size() - _widget.padding.Total();
    if (_fitted && _fitted->box == box)
        return *_fitted;

    // FittedExtent calls Fitted again, which returns at once only because _fitted already holds
    // this box. It must therefore be assigned before the first test, or the two would call each
    // other without end.
    const auto overflows = [&] { return glm::any(glm::greaterThan(FittedExtent(), box + Slack)); };
    _fitted = Arrange(box, _fontSize);
    // Each step breaks the lines anew, as smaller letters may need fewer: 44, 41.8, 39.71 and so
    // on, until the text fits or the size is no longer above 1.
    while (overflows() && _fitted->fontSize > TiniestFontSize)
        _fitted = Arrange(box, _fitted->fontSize * ShrinkStep);
    return *_fitted;
}

Text::Arrangement Text::Arrange(Vec2 box, float fontSize) const
{
    // From canvas units to ems, less the outline on both sides: a box 440 wide at size 44 with an
    // outline of 0.11 leaves about 9.78 ems.
    const float lineWidth = _wraps ? (box.x + Slack) / fontSize - 2 * _outlineWidth : std::numeric_limits<float>::max();
    return {box, fontSize, _alignment.x == 0.5f ? Shaped().BreakEvenly(lineWidth) : Shaped().Break(lineWidth)};
}

Vec2 Text::ExtentOf(const Arrangement& arrangement) const
{
    return (arrangement.block.size + Vec2(2 * _outlineWidth, 0)) * arrangement.fontSize;
}

void Text::PaintGlyphs(Painter& painter, float drop, bool asOutline) const
{
    const auto& [box, fontSize, block] = Fitted();
    const Paragraph& paragraph = Shaped();
    // The room left over is split by the alignment: a box 200 wide around a text of 120 starts it
    // 40 in when centred.
    const Vec2 corner = _widget.LocalRect().min + _widget.padding.Near() + (box - FittedExtent()) * _alignment;

    // Half the lip is made up for, so that letters and lip together look centred.
    float baseline = (Paragraph::LineHeight + Font::CapHeight) / 2 + drop - _lipDepth / 2;
    for (const Paragraph::Line& line : block.lines) {
        Vec2 pen(_outlineWidth + (block.size.x - line.width) * _alignment.x, baseline);
        for (size_t i = line.firstGlyph; i < line.endGlyph; ++i) {
            const ShapedGlyph& glyph = paragraph.Glyph(i);
            // An outline has one colour throughout; a letter without a colour of its own takes the
            // brush.
            const std::optional<Color> solid = asOutline ? outlineColor : paragraph.ColorOf(i);
            painter.DrawGlyph(glyph.id, corner + (pen + glyph.offset) * fontSize, fontSize,
                              asOutline ? _outlineWidth : 0, solid ? Brush(*solid) : brush);
            pen.x += glyph.advance;
        }
        baseline += Paragraph::LineHeight;
    }
}

}
