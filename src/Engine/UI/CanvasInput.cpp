/*
 * Routes typing, the wheel and the pointer to controls, in that order, so text typed in the frame
 * of a new press still goes to the old focus. A press belongs to one control from BeginPress
 * through ContinuePress until it is released, cancelled or handed to a control above. The press
 * and the focus are kept as handles and tested again after callbacks, which may have ended or
 * changed them.
 */
#include "Engine/Input/Input.h"
#include "Engine/UI/Canvas.h"

#include <utility>

namespace YmoGames::inline Engine {

namespace {

Control* NearestControl(const Object* object)
{
    for (; object; object = object->Parent()) {
        if (auto* control = object->Get<Control>())
            return control;
    }
    return nullptr;
}

Control* ControlAbove(const Control& control)
{
    return NearestControl(control.GetObject().Parent());
}

}

Control* Canvas::ControlAt(Vec2 point) const
{
    const Widget* hit = HitTest(point);
    return hit ? NearestControl(&hit->GetObject()) : nullptr;
}

void Canvas::Route(const Input& input)
{
    const Pointer& pointer = input.GetPointer();
    const Vec2 point = ToCanvas(pointer.position);

    if (!input.TypedText().empty() && WantsTyping())
        _focused->OnType(input.TypedText());
    if (input.Wheel() != 0)
        RouteWheel(point, input.Wheel());

    if (pointer.wentDown)
        BeginPress(point);
    else if (_pressed)
        ContinuePress(point);

    // Not an alternative to the branch above: a press that goes down and up within one frame gets
    // both calls.
    if (pointer.wentUp && _pressed) {
        // Cleared before the callback, so that a CancelPress made from inside it does not release
        // the control twice.
        Control* released = std::exchange(_pressed, {}).Get();
        released->OnRelease(ControlAt(point) == released);
    }
}

void Canvas::CancelPress()
{
    if (const Handle<Control> pressed = std::exchange(_pressed, {}))
        pressed->OnRelease(false);
}

void Canvas::BeginPress(Vec2 point)
{
    const Handle<Control> target = ControlAt(point);
    if (_focused && _focused.Get() != target.Get())
        _focused->OnFocusLost();

    _focused = _pressed = target;
    _pressPoint = point;
    HandOverDrag(point);
    // Skipped after a handover, because the control that took over has had its OnPress already.
    if (_pressed && _pressed.Get() == target.Get())
        _pressed->OnPress(point);
}

void Canvas::ContinuePress(Vec2 point)
{
    if (!_pressed->GetObject().IsActive())
        return CancelPress();

    HandOverDrag(point);
    if (_pressed)
        _pressed->OnHold(point);
}

void Canvas::HandOverDrag(Vec2 point)
{
    const Vec2 travel = point - _pressPoint;
    // The pressed control is asked first, so of two nested controls that would take the drag the
    // inner one keeps it.
    if (!_pressed || _pressed->TakesOver(travel))
        return;

    for (Control* above = ControlAbove(*_pressed); above; above = ControlAbove(*above)) {
        if (above->TakesOver(travel)) {
            // The old control gets its release, as no tap, before the new one is pressed. The
            // focus stays with the control that was hit.
            CancelPress();
            _pressed = above;
            return above->OnPress(point);
        }
    }
}

void Canvas::RouteWheel(Vec2 point, float notches) const
{
    for (Control* control = ControlAt(point); control && !control->OnWheel(notches);)
        control = ControlAbove(*control);
}

}
