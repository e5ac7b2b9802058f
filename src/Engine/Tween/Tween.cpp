/*
 * Counts time up from minus the delay and hands the eased share to the step until the duration is
 * reached. A killed tween and one whose target is gone look alike here: the target is empty. It is
 * tested again after each callback, because the callback may have caused either.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Scene/FrameClock.h"

namespace YmoGames::inline Engine {

Tween::Tween(const Tracked& target, float duration, Step step)
    : _target(target)
    , _duration(duration)
    , _step(std::move(step))
{
}

Tween& Tween::SetDelay(float seconds)
{
    _elapsed = -seconds;
    return *this;
}

Tween& Tween::SetEase(Ease ease)
{
    _ease = ease;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> action)
{
    _onUpdate = std::move(action);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action)
{
    _onComplete = std::move(action);
    return *this;
}

void Tween::Advance(float deltaTime)
{
    _elapsed += deltaTime;
    if (!_target || _elapsed < 0)
        return;

    const bool isOver = _elapsed >= _duration - FrameClock::Tolerance;
    _step(isOver ? 1 : ApplyEase(_ease, static_cast<float>(_elapsed / _duration)));
    if (_onUpdate && _target)
        _onUpdate();
    if (!isOver || !_target)
        return;

    // Let go before the completion runs, so that the action already finds this tween finished and
    // DropFinished removes it afterwards.
    Kill();
    if (_onComplete)
        _onComplete();
}

}
