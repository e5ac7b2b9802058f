/*
 * Tries every cell of the board as the place of the block's first seat and keeps the nearest that
 * passes, comparing ground points from the same geometry that FirstSeatPoint works in.
 */
#include "Gameplay/Rules/DropCell.h"

#include "Gameplay/Rules/BoardGeometry.h"
#include "Gameplay/Rules/SeatCells.h"

#include <algorithm>
#include <limits>

namespace YmoGames::inline Gameplay {

int32_t FindDropCell(const LevelCfModel& level, const SeatObjectCfModel& seat, Vec2 firstSeatPoint,
                     const std::vector<bool>& covered, int32_t oldCell)
{
    const int32_t width = level.mapSizeW;
    const auto isFree = [&](int32_t cell) { return !covered[static_cast<size_t>(cell)]; };

    int32_t best = oldCell;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int32_t cell = 0; cell < level.CellCount(); ++cell) {
        if (!level.listMapPos[static_cast<size_t>(cell)].active || !isFree(cell))
            continue;
        // Must come before the seats are looked up: the cells of a block that overhangs could
        // index past the end of `covered`.
        if (!FitsOnBoard(seat, cell % width, cell / width, width, level.mapSizeH))
            continue;
        const std::vector<int32_t> cells = SeatCells(seat, cell, width);
        if (!std::all_of(cells.begin() + 1, cells.end(), isFree))
            continue;
        const float distance = glm::distance(CellPoint(cell, width, level.mapSizeH), firstSeatPoint);
        if (distance < bestDistance) {
            best = cell;
            bestDistance = distance;
        }
    }
    return best;
}

Vec2 FirstSeatPoint(const SeatObjectCfModel& seat, Vec2 centre)
{
    // Three seats give 1: the first stands one unit left of the centre, or one deeper, as row 0
    // has the greatest depth.
    const float half = static_cast<float>(seat.sizeW - 1) / 2;
    return seat.RunsDownRows() ? Vec2{centre.x, centre.y + half} : Vec2{centre.x - half, centre.y};
}

}
