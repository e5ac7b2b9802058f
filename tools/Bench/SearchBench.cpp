/*
 * Builds square boards of 6, 12 and 20 cells a side and times one path search over each, many
 * times in a row. MeasureSearch hands each side to Measure, which gets its board from
 * MakeOpenBoard, turns it into search cells once and then repeats the same search on that
 * unchanged input.
 */
#include "Bench/SearchBench.h"

#include "Gameplay/Rules/BoardGeometry.h"
#include "Gameplay/Rules/PathSearch.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

namespace YmoGames::Mivora::Bench {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int Rounds = 20'000;

// Entry i of firstCells and of slots belongs to seat i of the level's listSeatObject, so the three
// must grow together.
struct OpenBoard {
    LevelCfModel level;
    std::vector<int32_t> firstCells;
    std::vector<std::vector<int32_t>> slots;
};

// A square board of active cells with one seat, of the colour searched for, in the corner farthest from gate 0, so
// that the search crosses the whole board; the other corners hold seats of another colour.
OpenBoard MakeOpenBoard(int32_t side)
{
    OpenBoard board;
    LevelCfModel& level = board.level;
    level.mapSizeW = level.mapSizeH = side;
    for (int32_t cell = 0; cell < side * side; ++cell)
        level.listMapPos.push_back({cell, true});
    const auto add = [&](int32_t x, int32_t y, ObjectType type) {
        level.listSeatObject.push_back(
            {static_cast<int32_t>(level.listSeatObject.size()), x, y, 1, SeatDirect::Up, type});
        board.firstCells.push_back(level.CellOf(x, y));
        board.slots.push_back({FreeSlot});
    };
    add(side - 1, side - 1, ObjectType::Red);
    add(side - 1, 0, ObjectType::Blue);
    add(0, side - 1, ObjectType::Blue);
    level.GenListPosLink();
    return board;
}

void Measure(int32_t side)
{
    const OpenBoard board = MakeOpenBoard(side);
    const std::vector<SearchCell> cells = SearchCellsOf(board.level, board.firstCells, board.slots);
    const SearchStart start{0, GateEntryDirect(0)};

    std::vector<double> times;
    size_t pathLength = 0;
    for (int round = 0; round < Rounds; ++round) {
        // Only the search lies between the two clock readings; the path's size is read after the
        // second.
        const auto begin = SteadyClock::now();
        const std::vector<int32_t> path =
            FindPathUserToSeat(side, board.level.listPosLink, cells, std::span(&start, 1), ObjectType::Red);
        times.push_back(std::chrono::duration<double, std::micro>(SteadyClock::now() - begin).count());
        pathLength = path.size();
    }
    // The figures are picked by position, so the times must be sorted first: of 20000, entry 10000
    // is the median and entry 19800 the 99th percentile.
    std::ranges::sort(times);
    fmt::print("search {:2}x{:<2}   median {:6.2f} us, 99th percentile {:6.2f} us, a way of {} cells\n", side, side,
               times[Rounds / 2], times[Rounds * 99 / 100], pathLength);
}

}

void MeasureSearch()
{
    for (const int32_t side : {6, 12, 20})
        Measure(side);
}

}
