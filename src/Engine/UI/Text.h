#pragma once

#include "Engine/Render/Painter.h"
#include "Engine/Text/Paragraph.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Widget.h"

namespace YmoGames::inline Engine {

// Shows a text in its widget, with an outline and a lip below if asked. It shrinks rather than overflow.
class Text final : public Graphic {
public:
    explicit Text(Object& object);

    Brush brush;
    Color outlineColor = Read("outline", Color::Clear());

    void SetText(std::string text);
    const std::string& GetText() const { return _text; }

    // For what players wrote, whose angle brackets are just characters.
    void DisableMarkup();

    // The font size that the text is given, and the size and extent that it has after shrinking to fit.
    float FontSize() const { return _fontSize; }
    float FittedFontSize() const { return Fitted().fontSize; }
    Vec2 FittedExtent() const { return ExtentOf(Fitted()); }

    void Paint(Painter& painter) const override;
    Vec2 PreferredSize(float width) const override;

private:
    struct Arrangement {
        Vec2 box;
        float fontSize;
        Paragraph::Block block;
    };

    void Invalidate();
    const Paragraph& Shaped() const;
    const Arrangement& Fitted() const;
    Arrangement Arrange(Vec2 box, float fontSize) const;
    Vec2 ExtentOf(const Arrangement& arrangement) const;
    void PaintGlyphs(Painter& painter, float drop, bool asOutline) const;

    const Widget& _widget = Sibling<Widget>();
    std::string _text = Read<std::string>("text", "");
    float _fontSize = Read("fontSize", 44.f);
    // In ems.
    float _outlineWidth = std::min(Read("outlineWidth", outlineColor.a > 0 ? 0.11f : 0.f), Font::FieldReach * 0.9f);
    float _lipDepth = Read("lip", _outlineWidth * 0.7f);
    bool _wraps = Read("wrap", false);
    bool _takesMarkup = Read("markup", true);
    Vec2 _alignment;

    // Worked out when first needed, so that a run without pictures pays for no text that layout does not measure.
    mutable std::optional<Paragraph> _shaped;
    mutable std::optional<Arrangement> _preferred;
    mutable std::optional<Arrangement> _fitted;
};

}
