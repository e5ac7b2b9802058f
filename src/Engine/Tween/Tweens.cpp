/*
 * Builds tweens that write straight into a field of an object or widget. TweenValue makes the step
 * that mixes from start to goal and hands it to the runtime's tweener; the public functions choose
 * the field and the goal. The step holds a bare reference to the field, so the object is passed as
 * the target to end the tween with it.
 */
#include "Engine/Tween/Tweens.h"

#include "Engine/Runtime.h"
#include "Engine/UI/Widget.h"

#include <optional>

namespace YmoGames::inline Engine {

namespace {

// The goal is asked for on every step, because a point of the world moves in local terms when a parent does.
template<typename Value>
Tween& TweenValue(Object& object, Value& value, auto goal, float duration)
{
    auto step = [&value, goal, start = std::optional<Value>()](float share) mutable {
        // Read on the first step, which comes after the delay, so a change made during the delay
        // still counts.
        if (!start)
            start = value;
        // A share above 1, as OutBack gives, runs past the goal: from 0 to 10, a share of 1.088
        // gives 10.88.
        value = glm::mix(*start, goal(), share);
    };
    return object.GetScene().GetRuntime().tweens.Start(object, duration, std::move(step));
}

auto Fixed(auto value)
{
    return [value] { return value; };
}

}

Tween& MoveTo(Object& object, Vec3 worldPosition, float duration)
{
    return TweenValue(
        object, object.position, [&object, worldPosition] { return object.ToLocalPosition(worldPosition); }, duration);
}

Tween& MoveLocalTo(Object& object, Vec3 position, float duration)
{
    return TweenValue(object, object.position, Fixed(position), duration);
}

Tween& ScaleTo(Object& object, Vec3 scale, float duration)
{
    return TweenValue(object, object.scale, Fixed(scale), duration);
}

Tween& ScaleTo(Object& object, float scale, float duration)
{
    return ScaleTo(object, Vec3(scale), duration);
}

Tween& RotateTo(Object& object, Vec3 rotation, float duration)
{
    return TweenValue(object, object.rotation, Fixed(rotation), duration);
}

Tween& FadeTo(Widget& widget, float alpha, float duration)
{
    return TweenValue(widget.GetObject(), widget.alpha, Fixed(alpha), duration);
}

// Includes the fades of its widget, because FadeTo starts them on the widget's object.
void KillTweens(Object& object)
{
    object.GetScene().GetRuntime().tweens.KillAll(object);
}

}
