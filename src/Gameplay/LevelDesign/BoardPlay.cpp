/*
 * Holds a game as three sets of numbers: the first cell of each block, the person in each slot of
 * a block, and how far each gate's queue has moved on. MovesOf lists the drags open to a block and
 * Move carries one out step by step, both judging cells through MayStand. Neither sends anybody to
 * a seat; the caller runs SendPeople for that once a block is down. State and Restore turn the
 * three sets into one flat list and back, so that a search can try a move and undo it.
 */
#include "Gameplay/LevelDesign/BoardPlay.h"

#include "Gameplay/Rules/BoardGeometry.h"
#include "Gameplay/Rules/PathSearch.h"
#include "Gameplay/Rules/SeatCells.h"

#include <fmt/format.h>

#include <algorithm>

namespace YmoGames::inline Gameplay {

// Works on its own copy of the level, so later changes to the caller's level do not reach the
// board.
BoardPlay::BoardPlay(const LevelCfModel& level)
    : _level(std::make_shared<const LevelCfModel>(level.Copy()))
{
    for (const SeatObjectCfModel& seat : _level->listSeatObject) {
        _firstCells.push_back(_level->CellOf(seat.posX, seat.posY));
        _slots.emplace_back(static_cast<size_t>(seat.sizeW), FreeSlot);
    }
    // People queue at their gate in list order. The stored index is later used to look the person
    // up in listUserObject, so it must equal the position in that list.
    for (const UserObjectCfModel& user : _level->listUserObject)
        _queues[static_cast<size_t>(user.gate)].push_back(user.index);
}

bool BoardPlay::IsMovable(int32_t seat) const
{
    const ObjectType type = _level->listSeatObject[static_cast<size_t>(seat)].type;
    return type != ObjectType::Gray && type != ObjectType::BlockBox;
}

std::vector<bool> BoardPlay::CoveredByOthers(int32_t seat) const
{
    // The block itself is left out, because on a short drag its new cells may overlap the ones it
    // covers now.
    std::vector<bool> covered(static_cast<size_t>(_level->CellCount()), false);
    for (size_t other = 0; other < _firstCells.size(); ++other) {
        if (static_cast<int32_t>(other) == seat)
            continue;
        for (const int32_t cell : SeatCells(_level->listSeatObject[other], _firstCells[other], _level->mapSizeW))
            covered[static_cast<size_t>(cell)] = true;
    }
    return covered;
}

bool BoardPlay::MayStand(int32_t seat, int32_t cell) const
{
    // Builds the map of covered cells anew for a single question. MovesOf builds it once and
    // passes it along, as the other blocks stay still during its search.
    return MayStand(seat, cell, CoveredByOthers(seat));
}

bool BoardPlay::MayStand(int32_t seat, int32_t cell, const std::vector<bool>& covered) const
{
    const SeatObjectCfModel& block = _level->listSeatObject[static_cast<size_t>(seat)];
    const int32_t width = _level->mapSizeW;
    // The range is tested before the cell is split into column and row: on a board 6 wide, cell 15
    // is column 3, row 2.
    if (cell < 0 || cell >= _level->CellCount()
        || !FitsOnBoard(block, cell % width, cell / width, width, _level->mapSizeH))
        return false;
    for (const int32_t at : SeatCells(block, cell, width))
        if (covered[static_cast<size_t>(at)] || !_level->listMapPos[static_cast<size_t>(at)].active)
            return false;
    return true;
}

std::vector<SolutionMove> BoardPlay::MovesOf(int32_t seat) const
{
    // A breadth-first search, which is why the ways it finds are shortest. In cameFrom, -1 marks a
    // cell not reached yet; the start points to itself so that it is never entered again.
    const std::vector<bool> covered = CoveredByOthers(seat);
    const int32_t width = _level->mapSizeW;
    const int32_t start = _firstCells[static_cast<size_t>(seat)];
    std::vector<int32_t> cameFrom(static_cast<size_t>(_level->CellCount()), -1);
    cameFrom[static_cast<size_t>(start)] = start;
    std::vector<int32_t> order{start};
    for (size_t at = 0; at < order.size(); ++at) {
        const int32_t cell = order[at];
        const int32_t x = cell % width;
        // Sideways steps off the board become -1, since cell + 1 would otherwise wrap into the
        // next row: on a board 6 wide, cell 5 has no right neighbour, though cell 6 exists. Steps
        // off the top or bottom fail the range test below.
        const std::array<int32_t, 4> steps{x > 0 ? cell - 1 : -1, x + 1 < width ? cell + 1 : -1, cell + width,
                                           cell - width};
        for (const int32_t next : steps) {
            if (next < 0 || next >= _level->CellCount() || cameFrom[static_cast<size_t>(next)] >= 0)
                continue;
            if (!MayStand(seat, next, covered))
                continue;
            cameFrom[static_cast<size_t>(next)] = cell;
            order.push_back(next);
        }
    }

    std::vector<SolutionMove> moves;
    // The first entry is the start itself and is no move. Each way is gathered backwards and then
    // turned round: 2, 1 and the start 0 become 0, 1, 2. A block that is shut in gets an empty
    // list.
    for (size_t at = 1; at < order.size(); ++at) {
        SolutionMove& move = moves.emplace_back(SolutionMove{seat, {}});
        for (int32_t cell = order[at]; cell != start; cell = cameFrom[static_cast<size_t>(cell)])
            move.path.push_back(cell);
        move.path.push_back(start);
        std::ranges::reverse(move.path);
    }
    return moves;
}

std::optional<std::string> BoardPlay::Move(const SolutionMove& move)
{
    if (move.seat < 0 || move.seat >= std::ssize(_firstCells))
        return fmt::format("there is no block {}", move.seat);
    if (!IsMovable(move.seat))
        return fmt::format("block {} does not move", move.seat);
    // The path must hold at least one cell; LevelSolution::Parse refuses moves without any.
    if (move.path.front() != _firstCells[static_cast<size_t>(move.seat)])
        return fmt::format("block {} stands on {}, not on {}", move.seat, _firstCells[static_cast<size_t>(move.seat)],
                           move.path.front());
    const int32_t width = _level->mapSizeW;
    for (size_t step = 1; step < move.path.size(); ++step) {
        const int32_t from = move.path[step - 1];
        const int32_t to = move.path[step];
        // A difference of 1 counts only within a row: on a board 6 wide, 5 to 6 is a jump, while 5
        // to 11 is a step down.
        const bool isNeighbour =
            (std::abs(to - from) == 1 && to / width == from / width) || std::abs(to - from) == width;
        if (!isNeighbour)
            return fmt::format("block {} jumps from {} to {}", move.seat, from, to);
        // This also catches cells outside the board. From 0 to -1 passes the neighbour test,
        // because -1 / 6 is 0 too, and is refused here.
        if (!MayStand(move.seat, to))
            return fmt::format("block {} cannot stand on {}", move.seat, to);
    }
    Place(move.seat, move.path.back());
    return std::nullopt;
}

std::vector<BoardPlay::Dispatch> BoardPlay::SendPeople()
{
    std::vector<Dispatch> sent;
    // The gate moves on only when its queue is used up or its head finds no way. The loop ends
    // because every return to gate 0 has taken one more person off a queue.
    for (int32_t gate = 0; gate < LevelCfModel::GateCount;) {
        const auto g = static_cast<size_t>(gate);
        if (_heads[g] >= std::ssize(_queues[g])) {
            ++gate;
            continue;
        }
        const int32_t user = _queues[g][static_cast<size_t>(_heads[g])];
        const SearchStart start{_level->GateCell(gate), GateEntryDirect(gate)};
        std::vector<int32_t> path =
            FindPathUserToSeat(_level->mapSizeW, _level->listPosLink, SearchCellsOf(*_level, _firstCells, _slots),
                               std::span(&start, 1), _level->listUserObject[static_cast<size_t>(user)].type);
        // A head without a way stays and holds back everybody behind it at that gate.
        if (path.empty()) {
            ++gate;
            continue;
        }
        for (size_t seat = 0; seat < _firstCells.size(); ++seat) {
            const std::vector<int32_t> cells =
                SeatCells(_level->listSeatObject[seat], _firstCells[seat], _level->mapSizeW);
            // The place of the path's last cell among the block's cells is the slot: with cells 14
            // and 15, a path ending on 15 fills slot 1. Later searches are given the filled slots.
            const auto slot = std::ranges::find(cells, path.back());
            if (slot != cells.end())
                _slots[seat][static_cast<size_t>(slot - cells.begin())] = user;
        }
        ++_heads[g];
        sent.push_back({user, gate, std::move(path)});
        gate = 0;
    }
    return sent;
}

std::vector<int32_t> BoardPlay::State() const
{
    // The order is first cells, slots block by block, then heads. No lengths are stored, because
    // none of these sizes changes after construction.
    std::vector<int32_t> state = _firstCells;
    for (const std::vector<int32_t>& slots : _slots)
        state.insert(state.end(), slots.begin(), slots.end());
    state.insert(state.end(), _heads.begin(), _heads.end());
    return state;
}

void BoardPlay::Restore(const std::vector<int32_t>& state)
{
    // Reads in exactly the order State writes, so a change to one needs the same change in the
    // other. The numbers must come from a board of the same level.
    auto at = state.begin();
    std::copy_n(at, _firstCells.size(), _firstCells.begin());
    at += static_cast<std::ptrdiff_t>(_firstCells.size());
    for (std::vector<int32_t>& slots : _slots) {
        std::copy_n(at, slots.size(), slots.begin());
        at += static_cast<std::ptrdiff_t>(slots.size());
    }
    std::copy_n(at, _heads.size(), _heads.begin());
}

int32_t BoardPlay::WaitingCount() const
{
    int32_t waiting = 0;
    for (size_t gate = 0; gate < _queues.size(); ++gate)
        waiting += static_cast<int32_t>(_queues[gate].size()) - _heads[gate];
    return waiting;
}

bool BoardPlay::IsWon() const
{
    // Empty queues are enough, since a head only moves on when its person has been given a way to
    // a seat.
    return WaitingCount() == 0;
}

}
