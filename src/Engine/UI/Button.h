#pragma once

#include "Engine/Scene/Event.h"
#include "Engine/UI/Control.h"
#include "Engine/UI/Image.h"

namespace YmoGames::inline Engine {

// Reports presses and taps. While held it shows its "pressed" picture and its part "face" sinks; while off it is grey
// and swallows presses.
class Button final : public Control {
public:
    explicit Button(Object& object);

    Event<> onPress;
    Event<> onRelease;
    Event<> onClick;

    void SetInteractable(bool interactable);
    bool IsInteractable() const override { return _isInteractable; }

    void OnPress(Vec2 point) override;
    void OnRelease(bool isTap) override;

private:
    void RefreshLook();

    Image& _image = Sibling<Image>();
    const Picture* _pressedPicture;
    const Picture* _offPicture;
    const Picture* _restPicture = _image.picture;
    float _sink = Read("sink", 0.f);
    Object* _face = _sink != 0 ? &Bind("face") : nullptr;
    bool _isInteractable = true;
    bool _isHeld = false;
};

}
