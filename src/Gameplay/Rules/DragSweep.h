#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <functional>

namespace YmoGames::inline Models {

// A lifted block, swept as an axis-aligned box over the board's grid. Positions are those of the box's corner nearest
// to column 0 and row 0, in cells: the cell (x, y) is the square from (x, y) to (x + 1, y + 1). The box is stopped by
// the board's edge and by blocked cells, and by nothing else: holes do not stop it.
struct DragBox {
    Vec2 size{1};
    Vec2 corner{0};
};

// The board as the sweep sees it: its size, and whether a cell of it holds a resting block.
struct DragGrid {
    int32_t columns = 0;
    int32_t rows = 0;
    std::function<bool(int32_t column, int32_t row)> isBlocked;

    bool IsFree(int32_t column, int32_t row) const
    {
        return column >= 0 && row >= 0 && column < columns && row < rows && !isBlocked(column, row);
    }
};

// How far one pull goes before the sweep gives up on the rest, and how far off a gap the box may stand and still be
// eased into it.
struct DragTuning {
    float longestPull = 1.5f;
    float easeReach = 0.45f;
};

// Moves the box toward the target, as far as it can go without overlapping a blocked cell or leaving the board at any
// moment of the way. Blocked on one axis, it slides along the other; standing a little off a gap that it is pushed
// into, it is drawn sideways into line with it, so that a corridor one cell wide takes it without snagging. It never
// passes through a block, nor between two blocks that touch at a corner, however far it is pulled in one step.
DragBox SweepDrag(const DragGrid& grid, DragBox box, Vec2 target, const DragTuning& tuning = {});

}
