#pragma once

#include "BaseGame/Models/GameEnums.h"
#include "Engine/Scene/Object.h"

#include <optional>

namespace YmoGames::Mivora::inline BaseGame {

// The counter on screen to which icons of that kind fly; without one they go into the reward bag.
std::optional<Vec3> FindRewardTarget(const Object& root, ItemType type);

}
