#pragma once

#include "Engine/Scene/Component.h"

namespace YmoGames::Mivora::inline Common {

// The feel of a button: it shrinks, clicks, pulses, and may report itself. Every button has one; its attribute
// "feedback" chooses among the operations.
class ButtonControl final : public Component {
public:
    using Component::Component;

    // What analytics calls the button.
    std::string paramFirebase = Read<std::string>("paramFirebase", "");
    bool sendFirebase = !paramFirebase.empty();

    void PointerClick();
    void PointerClickNoSound();
    void PointerClickNoAnim();
    void PointerDown();
    void PointerDownNoSound();
    void PointerUp();
    void PointerHold();
    void PointerHoldNoSound();

private:
    void OnCreate() override;

    static void Feedback();
    void Report() const;
    void Pulse(Vec3 restingScale);
    Routine IEHold();

    Vec3 _initScale = GetObject().scale;
    RoutineHandle _btnHold;
};

}
