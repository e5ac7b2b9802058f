#pragma once

#include "Engine/Render/Painter.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Widget.h"

namespace YmoGames::inline Engine {

// Shows a picture in its widget: a nine-slice picture stretches to fill it, any other keeps its shape. With a colour
// and no picture it is a plain or graded rectangle.
class Image final : public Graphic {
public:
    explicit Image(Object& object);

    const Picture* picture;
    Brush brush;
    // The share that a filled image shows.
    float fillAmount = Read("fillAmount", 1.f);

    // Throws Error when there is no such picture.
    void SetPicture(std::string_view name);

    void Paint(Painter& painter) const override;
    Vec2 PreferredSize(float width) const override;

private:
    enum class Fit { Contain, Stretch, Cover, Tile };

    Rect PictureRect() const;
    void PaintTiles(Painter& painter) const;

    const Widget& _widget = Sibling<Widget>();
    Fit _fit;
    FillMethod _fillMethod;
    bool _isPlainRectangle;
};

}
