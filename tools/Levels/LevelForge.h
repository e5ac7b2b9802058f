#pragma once

#include "Gameplay/LevelDesign/LevelSolution.h"
#include "Levels/LevelGenerator.h"

#include <filesystem>
#include <optional>

namespace YmoGames::Mivora::Levels {

// A made level with its solution.
struct Forged {
    LevelCfModel level;
    LevelSolution solution;
    int32_t attempts = 0;
};

// Makes boards for the plan until one has a solution of about the moves asked for, the rhythm that the rules want,
// a fair start and a clock in its range; nothing when none of the attempts gives one.
std::optional<Forged> ForgeLevel(const LevelPlan& asked, uint64_t seed);

// The short shape of a level, one cell, block or person a line, as the level files are written.
std::string LevelFileText(const LevelCfModel& level);

struct ForgeRange {
    int32_t firstCampaign = 21;
    int32_t lastCampaign = 600;
    int32_t challenges = 10;
    uint64_t seed = 1;
    int32_t jobs = 8;
};

// Makes the campaign levels of the range and the challenge levels on that many threads, writes each with its
// solution, and shows progress on standard error. Throws when a level cannot be made.
void ForgeAll(const ForgeRange& range, const std::filesystem::path& levelsRoot,
              const std::filesystem::path& solutionsRoot);

// The challenge levels: how many sub-levels each has, and the campaign level at which it opens.
int32_t ChallengeSubLevels(int32_t challenge);
int32_t ChallengeOpensAt(int32_t challenge);

}
