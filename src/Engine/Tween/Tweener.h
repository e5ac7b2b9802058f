#pragma once

#include "Engine/Tween/Tween.h"

#include <memory>
#include <vector>

namespace YmoGames::inline Engine {

// Runs the tweens, oldest first; of two that write one value the newer has the last word.
class Tweener {
public:
    // The reference is for setting the tween up and must not be kept.
    Tween& Start(const Tracked& target, float duration, Tween::Step step);
    void KillAll(const Tracked& target);

    void Advance(float deltaTime);
    void DropFinished();

    size_t Count() const { return _tweens.size(); }

private:
    std::vector<std::unique_ptr<Tween>> _tweens;
};

}
