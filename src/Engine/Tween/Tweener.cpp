/*
 * Keeps the running tweens in the order of their start. Killing only empties a tween's target and
 * leaves the entry to DropFinished, so a callback may kill tweens while Advance walks the list.
 */
#include "Engine/Tween/Tweener.h"

namespace YmoGames::inline Engine {

Tween& Tweener::Start(const Tracked& target, float duration, Tween::Step step)
{
    // Each tween has its own allocation, so it stays in place when its callback starts others and
    // the list grows.
    return *_tweens.emplace_back(std::make_unique<Tween>(target, duration, std::move(step)));
}

void Tweener::KillAll(const Tracked& target)
{
    for (const auto& tween : _tweens) {
        if (tween->Target() == &target)
            tween->Kill();
    }
}

void Tweener::Advance(float deltaTime)
{
    // A tween started by another's completion begins on the next frame.
    for (size_t i = 0, count = _tweens.size(); i < count; ++i)
        _tweens[i]->Advance(deltaTime);
}

void Tweener::DropFinished()
{
    std::erase_if(_tweens, [](const auto& tween) { return !tween->Target(); });
}

}
