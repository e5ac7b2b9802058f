#include "Gameplay/Rules/DragSweep.h"

#include <algorithm>
#include <cmath>

namespace YmoGames::inline Models {

namespace {

// Boxes that share an edge touch; only an overlap deeper than this counts as entering a cell.
constexpr float Touch = 1e-4f;
// Short enough that a pull across the board bends round obstacles nearly as the finger does.
constexpr float SubstepLength = 0.25f;

// The first and the last cell that a span from low to low + length overlaps.
std::pair<int32_t, int32_t> Overlapped(float low, float length)
{
    return {static_cast<int32_t>(std::floor(low + Touch)), static_cast<int32_t>(std::ceil(low + length - Touch)) - 1};
}

// How much of the move along the axis (0 across, 1 down the rows) the box can make before it meets a blocked cell.
float Reach(const DragGrid& grid, const DragBox& box, int axis, float delta)
{
    const int other = 1 - axis;
    const auto [first, last] = Overlapped(box.corner[other], box.size[other]);
    const auto isLineFree = [&](int32_t line) {
        for (int32_t k = first; k <= last; ++k) {
            if (!(axis == 0 ? grid.IsFree(line, k) : grid.IsFree(k, line)))
                return false;
        }
        return true;
    };

    const float low = box.corner[axis];
    if (delta > 0) {
        const float lead = low + box.size[axis];
        for (auto line = static_cast<int32_t>(std::ceil(lead - Touch)); line < lead + delta - Touch; ++line) {
            if (!isLineFree(line))
                return std::max(0.f, line - lead);
        }
    } else if (delta < 0) {
        for (auto line = static_cast<int32_t>(std::floor(low + Touch)) - 1; line + 1 > low + delta + Touch; --line) {
            if (!isLineFree(line))
                return std::min(0.f, line + 1 - low);
        }
    }
    return delta;
}

// Blocked on the axis with budget left, the box may be drawn sideways into line with a gap that it is pushed into.
bool EaseTowardGap(const DragGrid& grid, DragBox& box, int axis, Vec2 wanted, float budget, const DragTuning& tuning)
{
    const int other = 1 - axis;
    const float offset = std::round(box.corner[other]) - box.corner[other];
    if (std::abs(offset) <= Touch || std::abs(offset) > tuning.easeReach)
        return false;
    // Sliding along a wall, the box must not be pulled back into every gap that it passes.
    const bool pushedIntoGap = std::abs(wanted[axis]) >= std::abs(wanted[other]);
    const bool goingThatWay = wanted[other] * offset > 0;
    if (!pushedIntoGap && !goingThatWay)
        return false;

    DragBox aligned = box;
    aligned.corner[other] += offset;
    if (std::abs(Reach(grid, aligned, axis, std::copysign(0.5f, wanted[axis]))) <= Touch)
        return false;
    const float sideways = Reach(grid, box, other, std::clamp(offset, -budget, budget));
    box.corner[other] += sideways;
    return std::abs(sideways) > Touch;
}

void MoveOnce(const DragGrid& grid, DragBox& box, Vec2 wanted, const DragTuning& tuning)
{
    const int major = std::abs(wanted.x) >= std::abs(wanted.y) ? 0 : 1;
    for (const int axis : {major, 1 - major}) {
        if (wanted[axis] == 0)
            continue;
        const float reached = Reach(grid, box, axis, wanted[axis]);
        box.corner[axis] += reached;
        const float shortfall = std::abs(wanted[axis] - reached);
        // The sideways pull has been spent on the ease; spending it again would undo it.
        if (shortfall > Touch && EaseTowardGap(grid, box, axis, wanted, shortfall, tuning))
            return;
    }
}

}

DragBox SweepDrag(const DragGrid& grid, DragBox box, Vec2 target, const DragTuning& tuning)
{
    Vec2 delta = target - box.corner;
    const float length = glm::length(delta);
    if (length <= Touch)
        return box;
    if (length > tuning.longestPull)
        delta *= tuning.longestPull / length;

    const int substeps = std::max(1, static_cast<int>(std::ceil(std::min(length, tuning.longestPull) / SubstepLength)));
    for (int i = 0; i < substeps; ++i)
        MoveOnce(grid, box, delta / static_cast<float>(substeps), tuning);
    return box;
}

}
