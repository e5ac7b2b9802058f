#pragma once

#include "Gameplay/LevelDesign/LevelSolution.h"
#include "Gameplay/Models/LevelCfModel.h"

namespace YmoGames::Mivora::Levels {

struct SolverResult {
    std::optional<LevelSolution> solution;
    // Whether no solution has fewer moves; otherwise every board within `movesSearched` moves has been tried.
    bool isShortest = false;
    int32_t movesSearched = 0;
};

// Tries every drag of every block breadth first, so that a solution found has the fewest moves, until `stateBudget`
// boards have been looked at.
SolverResult SolveLevel(const LevelCfModel& level, size_t stateBudget);

// Goes first where the fewest people wait: a solution soon, where the breadth-first search gives up, but not always a
// shortest one.
std::optional<LevelSolution> FindAnySolution(const LevelCfModel& level, size_t stateBudget);

}
