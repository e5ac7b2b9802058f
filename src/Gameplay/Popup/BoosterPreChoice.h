#pragma once

#include "BaseGame/Models/GameEnums.h"

namespace YmoGames::Mivora::inline Gameplay {

// The pre-boosters picked for the next level, which the level screen keeps from one level to the next.
bool IsBoosterPrePicked(BoosterPreIndex index);
void SetBoosterPrePicked(BoosterPreIndex index, bool picked);

}
