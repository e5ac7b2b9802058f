#pragma once

#include "Engine/Scene/Component.h"

#include <array>

namespace YmoGames::inline Engine {

// How long a widget is along one axis. In a template: "120", "50%", "fill" or "auto".
struct Length {
    enum class Mode { Fixed, ShareOfParent, Fill, FitContent };

    Mode mode = Mode::Fill;
    float value = 0;
};

bool ParseValue(std::string_view text, Length& value);

// A rectangle of the interface, in canvas units. Its object's position is an offset from where layout puts it.
class Widget final : public Component {
public:
    explicit Widget(Object& object);

    std::array<Length, 2> length;
    Vec2 leastSize = Read("least", Vec2(0));
    Vec2 greatestSize = Read("greatest", Vec2(1e6f));
    // Which point of the widget meets the same point of its parent, from (0, 0) at the top left to (1, 1).
    Vec2 anchor;
    // The point that the widget scales and turns about.
    Vec2 pivot = Read("pivot", Vec2(0.5f));
    Insets margin = Read("margin", Insets());
    Insets padding = Read("padding", Insets());
    // Placed by its anchor on the whole of its parent, whatever the parent's layout group and padding.
    bool floats = Read("float", false);

    // These three apply to everything below the widget as well.
    float alpha = Read("alpha", 1.f);
    bool isGrey = Read("grey", false);
    bool clips = Read("clip", false);

    // Keeps presses from what lies beneath.
    bool blocksPointer = Read("blocks", false);

    // Fixes both lengths.
    void SetSize(Vec2 size);

    // As of the last layout.
    Vec2 Size() const { return _size; }
    Rect LocalRect() const { return {-pivot * _size, (1.f - pivot) * _size}; }
    Rect CanvasBounds() const { return TransformBounds(GetObject().WorldMatrix(), LocalRect()); }

    // Called by layout, with a rectangle in the parent's space.
    void Place(const Rect& rect);

private:
    Vec2 _size{0};
};

}
