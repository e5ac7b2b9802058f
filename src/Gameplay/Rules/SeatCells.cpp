/*
 * Turns a block's first seat and width into cells, without a bounds check: on a board 5 wide,
 * three seats from cell 8 give 8, 9, 10, and 10 is already the next row.
 */
#include "Gameplay/Rules/SeatCells.h"

namespace YmoGames::inline Gameplay {

std::vector<int32_t> SeatCells(const SeatObjectCfModel& seat, int32_t firstCell, int32_t width)
{
    std::vector<int32_t> cells;
    cells.reserve(static_cast<size_t>(seat.sizeW));
    for (int32_t k = 0; k < seat.sizeW; ++k)
        cells.push_back(firstCell + k * SeatStep(seat, width));
    return cells;
}

bool FitsOnBoard(const SeatObjectCfModel& seat, int32_t x, int32_t y, int32_t width, int32_t height)
{
    // The last seat itself, not one past it.
    const int32_t lastX = seat.RunsDownRows() ? x : x + seat.sizeW - 1;
    const int32_t lastY = seat.RunsDownRows() ? y + seat.sizeW - 1 : y;
    return x >= 0 && y >= 0 && lastX < width && lastY < height;
}

}
