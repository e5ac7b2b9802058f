#pragma once

#include "Engine/Core/Math.h"
#include "Gameplay/Models/LevelCfModel.h"

namespace YmoGames::inline Gameplay {

// The board lies centred on the ground, one unit a cell, row 0 farthest from the player. Points are (across, depth).
inline Vec2 CellPoint(int32_t cell, int32_t width, int32_t height)
{
    const int32_t x = cell % width;
    const int32_t y = cell / width;
    return {static_cast<float>(x) - static_cast<float>(width - 1) / 2,
            static_cast<float>(height - 1) / 2 - static_cast<float>(y)};
}

// Which seat of a block whose first seat is on `firstCell` stands on `cell`, a cell that the block covers.
inline int32_t SeatSlotAt(const SeatObjectCfModel& seat, int32_t firstCell, int32_t cell, int32_t width)
{
    const int32_t offset = cell - firstCell;
    return seat.RunsDownRows() ? offset / width : offset;
}

// The direction of a step between two neighbouring cells, as the search names it.
inline SeatDirect StepDirect(int32_t from, int32_t to, int32_t width)
{
    if (to == from - width)
        return SeatDirect::Up;
    if (to == from + width)
        return SeatDirect::Down;
    return to == from - 1 ? SeatDirect::Left : SeatDirect::Right;
}

// The way that people of a gate step onto its cell: gates on the left edge are entered to the right.
inline SeatDirect GateEntryDirect(int32_t gate)
{
    return gate % 2 == 0 ? SeatDirect::Right : SeatDirect::Left;
}

}
