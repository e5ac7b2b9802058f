#pragma once

#include "Gameplay/Models/LevelCfModel.h"

#include <vector>

namespace YmoGames::inline Engine {
class Assets;
}

namespace YmoGames::inline Models {

// One challenge: the sub-levels that a run plays one after the other, and the campaign level that opens it.
struct ChallengeLevelCfModel {
    // Open once the highest campaign level reached is at least one below it.
    int32_t levelUnlock = 0;
    std::vector<LevelCfModel> listLevel;
};

// The challenges in the order in which the popup lists them. They ship as level files and are not tuned remotely.
struct ChallengeCfModel {
    // Each challenge opens this many campaign levels after the one before it.
    static constexpr int32_t LevelsBetweenChallenges = 50;

    std::vector<ChallengeLevelCfModel> listLevelCrazy;
    // Nightmare challenges are announced but none is played, so none is listed.
    std::vector<ChallengeLevelCfModel> listLevelNightmare;
};

// The challenges of levels/challenge, NN-S.json for sub-level S of challenge NN, both counted from 1 without a gap.
// A file that is no level is an Error that names it.
ChallengeCfModel LoadChallengeLevels(const Assets& assets);

}
