#pragma once

#include "Engine/Scene/Component.h"

namespace YmoGames::inline Engine {

// Shows one of its parts "on" and "off": the two looks of a switch or a tab. What a tap means is its owner's business.
class Toggle final : public Component {
public:
    explicit Toggle(Object& object)
        : Component(object)
    {
        SetOn(Read("isOn", false));
    }

    bool IsOn() const { return _on.IsActiveSelf(); }

    void SetOn(bool on)
    {
        _on.SetActive(on);
        _off.SetActive(!on);
    }

private:
    Object& _on = Bind("on");
    Object& _off = Bind("off");
};

}
