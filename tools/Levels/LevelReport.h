#pragma once

#include "Levels/LevelRules.h"

#include <filesystem>

namespace YmoGames::Mivora::Levels {

// The rules of one level hold for every level, and those of the whole for the whole. The generator makes the levels
// from this one on; the first ones are shaped by hand.
inline constexpr int32_t RulesFrom = 1;
inline constexpr int32_t GeneratedFrom = 21;

struct LevelSet {
    std::vector<LevelFacts> campaign;
    std::vector<LevelFacts> challenges;
    // Files that could not be read as a level with a solution.
    std::vector<std::string> unreadable;
};

// Reads every level under `levelsRoot` with its solution and plays it.
LevelSet LoadLevelSet(const std::filesystem::path& levelsRoot, const std::filesystem::path& solutionsRoot);

// Every rule that a level or the whole set breaks, each naming where.
std::vector<std::string> CheckRules(const LevelSet& set, int32_t from = RulesFrom);
std::vector<std::string> CheckRules(const std::filesystem::path& levelsRoot, const std::filesystem::path& solutionsRoot,
                                    int32_t from = RulesFrom);

// The levels that a search no longer wins after random drags, on that many threads. It searches, so it is slow.
std::vector<std::string> CheckFairness(const LevelSet& set, int32_t jobs);

// Draws `moves.svg`, the moves of every level against its number, and `sheet-NNN.svg`, the boards a hundred to a
// sheet and the challenge levels on the last.
void WriteReport(const std::filesystem::path& levelsRoot, const std::filesystem::path& solutionsRoot,
                 const std::filesystem::path& reportDir);

}
