/*
 * Reads a widget's lengths and anchor from its template and takes the rectangle that layout
 * assigns. The object's position stays free as an offset, because placement goes into its
 * anchorPoint.
 */
#include "Engine/UI/Widget.h"

namespace YmoGames::inline Engine {

namespace {

const Named<Vec2> Anchors[] = {
    {"center", {0.5f, 0.5f}}, {"top", {0.5f, 0}},      {"bottom", {0.5f, 1}},
    {"left", {0, 0.5f}},      {"right", {1, 0.5f}},    {"top-left", {0, 0}},
    {"top-right", {1, 0}},    {"bottom-left", {0, 1}}, {"bottom-right", {1, 1}},
};

}

// A trailing "%" is cut off before the number is read, so "50%" becomes a share of 0.5 and "120" a
// fixed 120. On failure the value is left as it was.
bool ParseValue(std::string_view text, Length& value)
{
    if (text == "fill" || text == "auto") {
        value = {text == "fill" ? Length::Mode::Fill : Length::Mode::FitContent};
        return true;
    }

    const bool isShare = text.ends_with('%');
    const auto number = ParseNumber<float>(text.substr(0, text.size() - isShare));
    if (!number)
        return false;
    value = isShare ? Length{Length::Mode::ShareOfParent, *number / 100} : Length{Length::Mode::Fixed, *number};
    return true;
}

Widget::Widget(Object& object)
    : Component(object)
    , anchor(Source().Choose("anchor", Anchors))
{
    const auto lengths = Read("size", std::vector<Length>(1));
    if (lengths.empty() || lengths.size() > 2)
        Source().FailAt("size", "needs one or two lengths");
    // A single length is both front and back, so it serves for both axes.
    length = {lengths.front(), lengths.back()};

    // Whatever form the template gives them in, the transform keeps a widget in the canvas's plane.
    object.position.z = 0;
    object.scale.z = 1;
    object.rotation = {0, 0, object.rotation.z};
}

void Widget::SetSize(Vec2 size)
{
    length = {Length{Length::Mode::Fixed, size.x}, Length{Length::Mode::Fixed, size.y}};
}

void Widget::Place(const Rect& rect)
{
    _size = rect.Size();
    // The object's origin lies at the pivot, which is why LocalRect reaches from -pivot to 1 -
    // pivot times the size.
    GetObject().anchorPoint = rect.At(pivot);
}

}
