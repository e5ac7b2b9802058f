#include "Gameplay/Rules/PathSearch.h"

#include "Gameplay/Rules/BoardGeometry.h"
#include "Gameplay/Rules/SeatCells.h"

#include <algorithm>
#include <array>

namespace YmoGames::inline Gameplay {

namespace {

struct Step {
    int32_t cell;
    int32_t previous;
    SeatDirect direct;
};

std::vector<int32_t> PathTo(const std::vector<Step>& steps, int32_t last)
{
    std::vector<int32_t> path;
    for (int32_t at = last; at >= 0; at = steps[static_cast<size_t>(at)].previous)
        path.push_back(steps[static_cast<size_t>(at)].cell);
    std::ranges::reverse(path);
    return path;
}

}

std::vector<int32_t> FindPathUserToSeat(int32_t width, std::span<const PosLinkCfModel> links,
                                        std::span<const SearchCell> cells, std::span<const SearchStart> starts,
                                        ObjectType typeRequired)
{
    const size_t cellCount = cells.size();
    // A free cell is queued at most once a frontier: a later copy of it would only queue later copies of the steps that
    // the first one queues. A seat that refuses a person from one direction refuses it again from there, so it is
    // queued once from each direction, and may still be taken from another one on a longer way.
    std::vector<bool> expanded(cellCount, false);
    std::vector<int32_t> queuedInFrontier(cellCount, -1);
    std::vector<std::array<bool, DirectCount>> seatQueued(cellCount, std::array<bool, DirectCount>{});

    std::vector<Step> steps;
    steps.reserve(cellCount * 2);
    int32_t frontier = 0;
    const auto queue = [&](int32_t cell, int32_t previous, SeatDirect direct) {
        const auto at = static_cast<size_t>(cell);
        if (cells[at].covered) {
            bool& seen = seatQueued[at][static_cast<size_t>(direct)];
            if (seen)
                return;
            seen = true;
        } else {
            if (queuedInFrontier[at] == frontier)
                return;
            queuedInFrontier[at] = frontier;
        }
        steps.push_back({cell, previous, direct});
    };

    for (const SearchStart& start : starts)
        queue(start.cell, -1, start.direct);

    size_t begin = 0;
    while (begin < steps.size()) {
        const size_t end = steps.size();
        ++frontier;
        for (size_t at = begin; at < end; ++at) {
            const Step step = steps[at];
            const SearchCell& cell = cells[static_cast<size_t>(step.cell)];
            if (cell.covered) {
                if (MayTakeSeat(cell, step.direct, typeRequired))
                    return PathTo(steps, static_cast<int32_t>(at));
                continue;
            }
            expanded[static_cast<size_t>(step.cell)] = true;
            for (const int32_t next : links[static_cast<size_t>(step.cell)].listLink) {
                if (expanded[static_cast<size_t>(next)])
                    continue;
                queue(next, static_cast<int32_t>(at), StepDirect(step.cell, next, width));
            }
        }
        begin = end;
    }
    return {};
}

std::vector<SearchCell> SearchCellsOf(const LevelCfModel& level, std::span<const int32_t> firstCells,
                                      std::span<const std::vector<int32_t>> slots)
{
    std::vector<SearchCell> cells(static_cast<size_t>(level.CellCount()));
    for (size_t number = 0; number < level.listSeatObject.size(); ++number) {
        const SeatObjectCfModel& seat = level.listSeatObject[number];
        const std::vector<int32_t> covered = SeatCells(seat, firstCells[number], level.mapSizeW);
        for (size_t slot = 0; slot < covered.size(); ++slot) {
            SearchCell& cell = cells[static_cast<size_t>(covered[slot])];
            // Blocks never share cells on a board that was checked; were they to, the earlier one is the one seen.
            if (cell.covered)
                continue;
            cell = {
                .covered = true, .seatFree = slots[number][slot] == FreeSlot, .direct = seat.direct, .type = seat.type};
        }
    }
    return cells;
}

}
