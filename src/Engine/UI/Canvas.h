#pragma once

#include "Engine/UI/Control.h"

namespace YmoGames::inline Engine {

class Input;
class Painter;

// The interface layer over the whole window. It is at least 1080 by 1920 units and grows along whichever side the
// window has to spare. Every widget that is a child of the scene's root fills it.
class Canvas {
public:
    static constexpr Vec2 ReferenceSize{1080, 1920};

    // A control smaller than a fingertip still answers within this size.
    static constexpr float LeastTargetSize = 110;

    explicit Canvas(Scene& scene)
        : _scene(scene)
    {
    }

    void Resize(PixelSize pixels);

    PixelSize Pixels() const { return _pixels; }
    float PixelsPerUnit() const;
    Vec2 Size() const { return ToCanvas(_pixels); }
    Vec2 ToCanvas(Vec2 pixel) const { return pixel / PixelsPerUnit(); }
    Vec2 ToPixels(Vec2 point) const { return point * PixelsPerUnit(); }

    // A new layer above the others.
    Object& CreateLayer(std::string name);

    void LayOut();
    // Returns the vertex that follows the picture of the topmost sheet that covers the whole canvas and keeps presses
    // from what lies beneath, such as a popup's backdrop: what comes before tends to stand still while the sheet is up.
    size_t Paint(Painter& painter) const;

    // Whether the topmost covering sheet of the last picture was drawn over it. Ambient motion holds still there, so
    // that the picture beneath the sheet can be kept.
    bool IsCovered(const Object& object) const;

    // The topmost widget there that blocks the pointer.
    Widget* HitTest(Vec2 point) const;

    // The control that a press there would reach.
    Control* ControlAt(Vec2 point) const;

    void Route(const Input& input);
    void CancelPress();
    bool WantsTyping() const { return _focused && _focused->WantsTyping(); }

private:
    void BeginPress(Vec2 point);
    void ContinuePress(Vec2 point);
    void HandOverDrag(Vec2 point);
    void RouteWheel(Vec2 point, float notches) const;

    Scene& _scene;
    PixelSize _pixels{ReferenceSize};
    bool _wasResized = false;
    Handle<Control> _pressed;
    Handle<Control> _focused;
    Vec2 _pressPoint{0};
    // Kept by the last painting.
    mutable Handle<const Object> _topSheet;
};

}
