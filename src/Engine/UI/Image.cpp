/*
 * Draws a picture, or a plain rectangle in its place, within the rectangle of its widget. Paint
 * picks one way by order of precedence, and PictureRect or PaintTiles works out where the picture
 * goes. PreferredSize reports the picture's own size to the layout, which settles the rectangle
 * that painting then reads.
 */
#include "Engine/UI/Image.h"

#include "Engine/Render/PictureLibrary.h"
#include "Engine/Runtime.h"

namespace YmoGames::inline Engine {

namespace {

constexpr Named<FillMethod> FillMethods[] = {{"none", FillMethod::None},
                                             {"right", FillMethod::Rightward},
                                             {"up", FillMethod::Upward},
                                             {"radial", FillMethod::Clockwise}};

}

Image::Image(Object& object)
    : Graphic(object)
    , picture(GetRuntime().assets.Pictures().FromAttribute(Source(), "picture"))
    , brush(Brush::FromAttributes(Source()))
    , _fit(Source().Choose<Fit>(
          "fit", {{"contain", Fit::Contain}, {"stretch", Fit::Stretch}, {"cover", Fit::Cover}, {"tile", Fit::Tile}}))
    , _fillMethod(Source().Choose("fill", FillMethods))
    , _isPlainRectangle(Source().Has("color"))
{
}

void Image::SetPicture(std::string_view name)
{
    picture = &GetRuntime().assets.Pictures().Get(name);
}

void Image::Paint(Painter& painter) const
{
    if (!picture) {
        // With neither a picture nor a "color" attribute nothing is drawn.
        if (_isPlainRectangle)
            painter.Fill(_widget.LocalRect(), brush);
    } else if (_fit == Fit::Tile) {
        // Tiling is tested before the fill method, so a tiled image ignores fillAmount.
        PaintTiles(painter);
    } else if (_fillMethod != FillMethod::None) {
        painter.DrawFilled(*picture, PictureRect(), brush, _fillMethod, fillAmount);
    } else {
        painter.Draw(*picture, PictureRect(), brush);
    }
}

Vec2 Image::PreferredSize(float) const
{
    // A sliced picture stretches to whatever it is given, so it asks for no size.
    return picture && !picture->IsSliced() ? picture->size : Vec2(0);
}

// Needs a picture; Paint calls it only where there is one.
Rect Image::PictureRect() const
{
    const Rect rect = _widget.LocalRect();
    if (picture->IsSliced() || _fit == Fit::Stretch)
        return rect;

    const Vec2 ratio = rect.Size() / picture->size;
    // A 200 by 100 picture in a 300 by 300 widget has the ratios 1.5 and 3. Contain gives 300 by
    // 150; cover gives 600 by 300, which reaches 150 units past the widget on the left and right.
    const float scale = _fit == Fit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    return Rect::Around(rect.Center(), picture->size * scale);
}

// Tiles are stretched a little so that a whole number of them fits.
void Image::PaintTiles(Painter& painter) const
{
    const Rect rect = _widget.LocalRect();
    // Tiles 100 wide in a width of 270 round to 3 and are drawn 90 wide. The floor of 1 keeps a
    // tile where less than half of one fits.
    const PixelSize count = glm::max(PixelSize(glm::round(rect.Size() / picture->size)), 1);
    for (int y = 0; y < count.y; ++y) {
        // Neighbours compute their common edge from the same fraction, so no gap opens between
        // them.
        for (int x = 0; x < count.x; ++x)
            painter.Draw(*picture, {rect.At(Vec2(x, y) / Vec2(count)), rect.At(Vec2(x + 1, y + 1) / Vec2(count))},
                         brush);
    }
}

}
