#pragma once

#include "Gameplay/Models/LevelCfModel.h"

#include <vector>

namespace YmoGames::inline Gameplay {

inline constexpr int32_t MaxSeatWidth = 4;

// The step from one seat of a block to the next: along the row, or down the column when it faces sideways.
inline int32_t SeatStep(const SeatObjectCfModel& seat, int32_t width)
{
    return seat.RunsDownRows() ? width : 1;
}

// The cells that a block covers when its first seat stands on `firstCell`, first seat first.
std::vector<int32_t> SeatCells(const SeatObjectCfModel& seat, int32_t firstCell, int32_t width);

// Whether the whole block lies on a board of that size with its first seat at (x, y).
bool FitsOnBoard(const SeatObjectCfModel& seat, int32_t x, int32_t y, int32_t width, int32_t height);

}
