#pragma once

#include "Gameplay/Models/LevelCfModel.h"

#include <string>

namespace YmoGames::inline Gameplay {

// The largest board that the camera and the search are made for.
inline constexpr int32_t MaxBoardSide = 32;

// What makes a level unplayable, in words for the person who wrote it; nothing when the board, its blocks and queues
// hang together. Everything behind the level door relies on this: cells in index order, blocks on the board and on
// cells of their own, people and blocks numbered in list order, four gates in rows of the board.
std::optional<std::string> FindLevelFault(const LevelCfModel& level);

}
