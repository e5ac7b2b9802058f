#pragma once

#include "Engine/Core/Math.h"
#include "Gameplay/Models/LevelCfModel.h"

#include <vector>

namespace YmoGames::inline Gameplay {

// Where a dropped block comes to rest: of the cells where its first seat may stand (an active cell, the whole block
// on the board, no other block on any cell it would cover; its later seats may hang over holes), the one nearest to
// `firstSeatPoint`, the ground point under its first seat; the earlier in cell order on a tie. `covered` tells, by
// cell, whether another block stands there. With nowhere to go, the block stays at `oldCell`.
int32_t FindDropCell(const LevelCfModel& level, const SeatObjectCfModel& seat, Vec2 firstSeatPoint,
                     const std::vector<bool>& covered, int32_t oldCell);

// The ground point under the first seat of a block whose centre stands at `centre`.
Vec2 FirstSeatPoint(const SeatObjectCfModel& seat, Vec2 centre);

}
