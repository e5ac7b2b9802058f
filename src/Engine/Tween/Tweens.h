#pragma once

#include "Engine/Scene/Object.h"
#include "Engine/Tween/Tween.h"

// The tweens that the game uses. Each starts from the value that the object has when its delay is over.
namespace YmoGames::inline Engine {

class Widget;

Tween& MoveTo(Object& object, Vec3 worldPosition, float duration);
Tween& MoveLocalTo(Object& object, Vec3 position, float duration);
Tween& ScaleTo(Object& object, Vec3 scale, float duration);
Tween& ScaleTo(Object& object, float scale, float duration);

// Goes through every degree between the two rotations, so 720 is two full turns.
Tween& RotateTo(Object& object, Vec3 rotation, float duration);

Tween& FadeTo(Widget& widget, float alpha, float duration);

// Stops the object's tweens where they are, without completing them.
void KillTweens(Object& object);

}
