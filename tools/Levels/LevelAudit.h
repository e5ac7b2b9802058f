#pragma once

#include "Gameplay/LevelDesign/LevelSolution.h"
#include "Gameplay/Models/LevelCfModel.h"

#include <filesystem>
#include <string>
#include <vector>

namespace YmoGames::Mivora::Levels {

// The whole of a file; nothing when it cannot be read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

// What a stored solution shows of a level.
struct Replay {
    int32_t moves = 0;
    int32_t cellsDragged = 0;
    // How long a player who knows the solution needs from the first move: every drag, then the last walk.
    float seconds = 0;
    bool isWon = false;
};

// Plays the solution on the level by the rules; the faults say where it goes wrong.
Replay ReplaySolution(const LevelCfModel& level, const LevelSolution& solution, std::vector<std::string>& faults);

// The verdict on one level file.
struct LevelAudit {
    std::filesystem::path level;
    std::filesystem::path solution;
    int32_t people = 0;
    int32_t seats = 0;
    Replay replay;
    int32_t timeLimit = 0;
    DifficultLevel difficulty = DifficultLevel::Normal;
    std::vector<std::string> faults;
};

// Checks every level file under `levelsRoot` (campaign/0001.json on, challenge/01-1.json on) and replays the solution
// of each from the same place under `solutionsRoot`. The campaign must run from 0001 without a gap.
std::vector<LevelAudit> AuditLevels(const std::filesystem::path& levelsRoot,
                                    const std::filesystem::path& solutionsRoot);

}
