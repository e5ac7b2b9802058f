#pragma once

#include "Engine/Scene/Event.h"
#include "Engine/UI/Control.h"

namespace YmoGames::inline Engine {

// Shows a value between two bounds as the width of its part "fill". Most are progress bars; an interactable one
// follows the pointer.
class Slider final : public Control {
public:
    explicit Slider(Object& object);

    Event<float> onValueChanged;

    void SetRange(float minValue, float maxValue);
    void SetValue(float value);
    float Value() const { return _value; }

    // From 0 to 1; 0 for an empty range.
    float NormalizedValue() const;

    bool IsInteractable() const override { return _isInteractable; }
    void OnPress(Vec2 point) override { OnHold(point); }
    void OnHold(Vec2 point) override;
    bool TakesOver(Vec2) const override { return _isInteractable; }

private:
    Widget& _fill = Bind<Widget>("fill");
    bool _isInteractable = Read("interactable", false);
    float _minValue = Read("min", 0.f);
    float _maxValue = Read("max", 1.f);
    float _value = 0;
};

}
