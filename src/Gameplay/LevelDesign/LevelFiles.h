#pragma once

#include "Gameplay/Models/LevelList.h"

#include <filesystem>

namespace YmoGames::inline Engine {
class Assets;
}

namespace YmoGames::inline Gameplay {

// Where the levels that ship with the game stand among the assets, numbered from 1.
std::filesystem::path CampaignLevelPath(int32_t number);
std::filesystem::path ChallengeLevelPath(int32_t level, int32_t subLevel);

// The level of that file, its links and camera made. A level that is no level of the short shape, or one that breaks
// the invariants of a board, is an Error that names the file and the reason.
LevelCfModel LoadLevelFile(const Assets& assets, const std::filesystem::path& relative);
LevelCfModel ParseLevelFile(std::string_view text, const std::filesystem::path& name);

// The campaign from its first file to the last one in an unbroken run of numbers. Only the files' presence is looked
// at here; each level is read, through the same check, when it is first needed.
LevelList LoadCampaignLevels(const Assets& assets);

}
