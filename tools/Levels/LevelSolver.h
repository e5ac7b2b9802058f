#pragma once

#include "Gameplay/LevelDesign/LevelSolution.h"
#include "Gameplay/Models/LevelCfModel.h"

namespace YmoGames::Mivora::Levels {

// A solution with as few moves as there can be, found by trying every drag of every block breadth first; nothing when
// there is none, or none before `stateBudget` boards have been looked at.
std::optional<LevelSolution> SolveLevel(const LevelCfModel& level, size_t stateBudget);

}
