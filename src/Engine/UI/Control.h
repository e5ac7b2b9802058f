#pragma once

#include "Engine/UI/Widget.h"

namespace YmoGames::inline Engine {

// A widget that answers the pointer. A press goes to the nearest control at or above the widget that it hit. Points
// are in canvas units.
class Control : public Component {
public:
    explicit Control(Object& object)
        : Component(object)
    {
        _widget.blocksPointer = true;
    }

    virtual bool IsInteractable() const { return true; }

    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnHold(Vec2 /*point*/) {}
    // It is a tap when the pointer was let go on the control and nothing took the press away.
    virtual void OnRelease(bool /*isTap*/) {}

    // Whether it takes a press on one of its children for itself, now that the pointer has moved that far.
    virtual bool TakesOver(Vec2 /*travel*/) const { return false; }

    // Whether it used the wheel; otherwise a control above it may.
    virtual bool OnWheel(float /*notches*/) { return false; }

    // Typing goes to the control that was pressed last, if it wants it.
    virtual bool WantsTyping() const { return false; }
    virtual void OnType(std::string_view /*text*/) {}
    virtual void OnFocusLost() {}

protected:
    Widget& _widget = Sibling<Widget>();
};

}
