/*
 * Gives a button its press and click feedback: sound, vibration, scaling and an analytics event.
 * OnCreate reads the "feedback" attribute, finds the matching operation in a table and attaches it
 * to the button's press or click event. Press operations shrink the button until PointerUp
 * restores it, while animated click operations shrink and restore it by themselves.
 */
#include "BaseGame/Common/ButtonControl.h"

#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/Firebase/FirebaseManager.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"

namespace YmoGames::Mivora::inline Common {

namespace {

constexpr float PressedScale = 0.9f;
constexpr float ScaleTime = 0.1f;
constexpr float HoldDelay = 0.5f;
constexpr float HoldInterval = 0.1f;

// Pairs one of Button's events with the operation that answers it, both as member pointers, so
// that one table can serve every button.
struct Binding {
    Event<> Button::* event;
    void (ButtonControl::*operation)();
};

constexpr Named<Binding> Bindings[] = {
    {"press", {&Button::onPress, &ButtonControl::PointerDown}},
    {"pressNoSound", {&Button::onPress, &ButtonControl::PointerDownNoSound}},
    {"hold", {&Button::onPress, &ButtonControl::PointerHold}},
    {"holdNoSound", {&Button::onPress, &ButtonControl::PointerHoldNoSound}},
    {"click", {&Button::onClick, &ButtonControl::PointerClick}},
    {"clickNoSound", {&Button::onClick, &ButtonControl::PointerClickNoSound}},
    {"clickNoAnim", {&Button::onClick, &ButtonControl::PointerClickNoAnim}},
};

}

void ButtonControl::PointerClick()
{
    PointerClickNoAnim();
    Pulse(_initScale);
}

void ButtonControl::PointerClickNoSound()
{
    Report();
    Pulse(Vec3(1));
}

void ButtonControl::PointerClickNoAnim()
{
    Feedback();
    Report();
}

void ButtonControl::PointerDown()
{
    Feedback();
    PointerDownNoSound();
}

void ButtonControl::PointerDownNoSound()
{
    Report();
    ScaleTo(GetObject(), _initScale * PressedScale, ScaleTime);
}

void ButtonControl::PointerUp()
{
    _btnHold.Stop();
    ScaleTo(GetObject(), _initScale, ScaleTime);
}

void ButtonControl::PointerHold()
{
    PointerDown();
    _btnHold = StartRoutine(IEHold());
}

// Starts no routine, because the routine would only repeat the sound.
void ButtonControl::PointerHoldNoSound()
{
    PointerDownNoSound();
}

void ButtonControl::OnCreate()
{
    auto& button = Sibling<Button>();
    const Binding binding = Source().Choose("feedback", Bindings);
    (button.*binding.event).Add(*this, [this, binding] { (this->*binding.operation)(); });
    // Only press operations leave the button shrunk, so only they need the release. All of them
    // share PointerUp, including those that never started the hold routine.
    if (binding.event == &Button::onPress)
        button.onRelease.Add(*this, [this] { PointerUp(); });
}

void ButtonControl::Feedback()
{
    DeviceManager::Instance()->PlaySound(AudioId::ButtonClick);
    DeviceManager::Instance()->TriggerLightVibrate();
}

void ButtonControl::Report() const
{
    if (sendFirebase)
        FirebaseManager::Instance()->LogEvent("user_action", "btn_click", paramFirebase);
}

// The second tween starts when the first completes: with an initial scale of 1, the button goes to
// 0.9 in 0.1 seconds and to the resting scale in another 0.1.
void ButtonControl::Pulse(Vec3 restingScale)
{
    ScaleTo(GetObject(), _initScale * PressedScale, ScaleTime).OnComplete([this, restingScale] {
        ScaleTo(GetObject(), restingScale, ScaleTime);
    });
}

// Only the sound repeats; what a held button does is its owner's business.
Routine ButtonControl::IEHold()
{
    // PointerDown has already clicked once at the press, so the repeats follow at about 0.5, 0.6
    // and 0.7 seconds, until PointerUp stops the routine.
    co_await WaitSeconds(HoldDelay);
    while (true) {
        DeviceManager::Instance()->PlaySound(AudioId::ButtonClick);
        co_await WaitSeconds(HoldInterval);
    }
}

}
