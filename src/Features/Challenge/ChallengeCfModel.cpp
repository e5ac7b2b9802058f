/*
 * Builds the challenge list by probing the asset folder, so the level files found there decide how
 * many challenges and sub-levels exist.
 */
#include "Features/Challenge/ChallengeCfModel.h"

#include "Engine/Assets.h"
#include "Gameplay/LevelDesign/LevelFiles.h"

namespace YmoGames::inline Models {

namespace {

bool Ships(const Assets& assets, int32_t level, int32_t subLevel)
{
    return std::filesystem::exists(assets.Root() / ChallengeLevelPath(level, subLevel));
}

}

ChallengeCfModel LoadChallengeLevels(const Assets& assets)
{
    ChallengeCfModel config;
    // A challenge is listed only if its sub-level 1 exists, so none is empty, and the first
    // missing one ends the search.
    for (int32_t level = 1; Ships(assets, level, 1); ++level) {
        ChallengeLevelCfModel& challenge = config.listLevelCrazy.emplace_back();
        // Challenge 3 gets 3 * 50 = 150.
        challenge.levelUnlock = level * ChallengeCfModel::LevelsBetweenChallenges;
        for (int32_t subLevel = 1; Ships(assets, level, subLevel); ++subLevel)
            challenge.listLevel.push_back(LoadLevelFile(assets, ChallengeLevelPath(level, subLevel)));
    }
    return config;
}

}
