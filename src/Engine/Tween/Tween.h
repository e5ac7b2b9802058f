#pragma once

#include "Engine/Scene/Handle.h"
#include "Engine/Tween/Ease.h"

#include <functional>

namespace YmoGames::inline Engine {

// One change over time. It ends with its target, and then calls nothing.
class Tween {
public:
    // Is given the eased share of the way, from 0 to 1.
    using Step = std::function<void(float)>;

    Tween(const Tracked& target, float duration, Step step);

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    Tween& OnUpdate(std::function<void()> action);
    Tween& OnComplete(std::function<void()> action);

    void Advance(float deltaTime);
    void Kill() { _target = {}; }
    const Tracked* Target() const { return _target.Get(); }

private:
    Owner _target;
    float _duration;
    Step _step;
    double _elapsed = 0;
    Ease _ease = Ease::OutQuad;
    std::function<void()> _onUpdate;
    std::function<void()> _onComplete;
};

}
