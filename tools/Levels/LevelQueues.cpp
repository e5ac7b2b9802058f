/*
 * Fills the queues by playing the board: drag a few blocks, see which gate and colour can now
 * reach a seat, and send people there. _board tracks where the blocks stand and _slots who sits on
 * them. Both carry over from one phase to the next, so each person is added at a moment when a
 * path to a seat was open. The order in which Send adds people is the order of the queue.
 */
#include "Levels/LevelQueues.h"

#include "Gameplay/LevelDesign/BoardPlay.h"
#include "Gameplay/Rules/BoardGeometry.h"
#include "Gameplay/Rules/PathSearch.h"
#include "Gameplay/Rules/SeatCells.h"
#include "Levels/BeamSolver.h"

#include <algorithm>
#include <limits>
#include <set>

namespace YmoGames::Mivora::Levels {

namespace {

using enum ObjectType;

std::vector<int32_t> OpenGates(const LevelCfModel& level)
{
    std::vector<int32_t> gates;
    for (int32_t gate = 0; gate < LevelCfModel::GateCount; ++gate)
        if (level.listGateRow[static_cast<size_t>(gate)] != LevelCfModel::DefaultGateRow)
            gates.push_back(gate);
    return gates;
}

// Builds the queues by playing the board: a few drags, then people for the seats those drags have opened, mostly
// people who could not have reached a seat before, in runs of one colour.
class QueueBuilder {
public:
    QueueBuilder(LevelCfModel& level, Random& random)
        : _level(level)
        , _random(random)
        , _board(level)
        , _gates(OpenGates(level))
        , _fixed(FixedCells(_board))
    {
        for (const SeatObjectCfModel& seat : level.listSeatObject)
            _slots.emplace_back(static_cast<size_t>(seat.sizeW), FreeSlot);
        for (int32_t seat = 0; seat < std::ssize(level.listSeatObject); ++seat)
            if (_board.IsMovable(seat))
                _movable.push_back(seat);
    }

    void Build(int32_t people)
    {
        // The limit of 200 bounds the work, since a phase can end without sending anybody. The
        // list may then stay shorter than asked, and it stays as it was when no block can move.
        for (int32_t phase = 0; phase < 200 && Count() < people && !_movable.empty(); ++phase) {
            const int32_t moves = _random.Chance(0.35f) ? _random.Range(3, 5) : _random.Range(1, 3);
            std::set<std::pair<int32_t, ObjectType>> seen = Open();
            const std::optional<std::pair<int32_t, ObjectType>> aim = Aim(seen);
            for (int32_t move = 0; move < moves; ++move) {
                Drag(aim);
                // seen gathers what was open before the last drag. With three drags it holds the
                // states after none, one and two, so fresh below is left with the pairs that the
                // third drag opened for the first time in this phase.
                if (move + 1 < moves)
                    seen.merge(Open());
            }
            const std::set<std::pair<int32_t, ObjectType>> open = Open();
            std::vector<std::pair<int32_t, ObjectType>> fresh;
            for (const auto& pair : open)
                if (!seen.contains(pair))
                    fresh.push_back(pair);
            // When nothing new has opened, seven in ten such phases send nobody and leave the
            // drags standing; the others send people who could already get through.
            if (fresh.empty() && _random.Chance(0.7f))
                continue;
            std::vector<std::pair<int32_t, ObjectType>> pick =
                fresh.empty() ? std::vector(open.begin(), open.end()) : fresh;
            if (pick.empty())
                continue;
            const auto [gate, type] = _random.Pick(pick);
            const int32_t run = _random.Chance(0.4f) ? _random.Range(3, 5) : _random.Range(1, 3);
            for (int32_t k = 0; k < run && Count() < people && Send(gate, type); ++k) {
            }
        }
    }

    int32_t Count() const { return static_cast<int32_t>(_level.listUserObject.size()); }

private:
    std::vector<SearchCell> Cells() const { return SearchCellsOf(_level, _board.FirstCells(), _slots); }

    std::vector<int32_t> PathFor(int32_t gate, ObjectType type) const
    {
        const SearchStart start{_level.GateCell(gate), GateEntryDirect(gate)};
        return FindPathUserToSeat(_level.mapSizeW, _level.listPosLink, Cells(), std::span(&start, 1), type);
    }

    // The gates and colours whose people could walk to a seat now.
    std::set<std::pair<int32_t, ObjectType>> Open() const
    {
        std::set<std::pair<int32_t, ObjectType>> open;
        for (const int32_t gate : _gates)
            for (const ObjectType type : Colours())
                if (!PathFor(gate, type).empty())
                    open.emplace(gate, type);
        return open;
    }

    std::vector<ObjectType> Colours() const
    {
        std::vector<ObjectType> types;
        for (size_t seat = 0; seat < _slots.size(); ++seat) {
            const ObjectType type = _level.listSeatObject[seat].type;
            // A grey seat is listed as a cyan one, and a colour whose seats are all taken drops
            // out.
            if (type != BlockBox && std::ranges::count(_slots[seat], FreeSlot) > 0
                && std::ranges::find(types, type == Gray ? Cyan : type) == types.end())
                types.push_back(type == Gray ? Cyan : type);
        }
        return types;
    }

    // A gate and a colour that cannot reach a seat yet, to drag blocks out of the way of.
    std::optional<std::pair<int32_t, ObjectType>> Aim(const std::set<std::pair<int32_t, ObjectType>>& open) const
    {
        std::vector<std::pair<int32_t, ObjectType>> shut;
        for (const int32_t gate : _gates)
            for (const ObjectType type : Colours())
                if (!open.contains({gate, type}))
                    shut.emplace_back(gate, type);
        if (shut.empty())
            return std::nullopt;
        return _random.Pick(shut);
    }

    // One drag: mostly one that clears the way for the aim, else any.
    void Drag(const std::optional<std::pair<int32_t, ObjectType>>& aim)
    {
        const std::vector<int32_t> state = _board.State();
        int32_t best = std::numeric_limits<int32_t>::max();
        std::vector<Drop> bestDrops;
        std::vector<Drop> all;
        for (const int32_t seat : _movable) {
            for (const SolutionMove& move : _board.MovesOf(seat)) {
                const Drop drop{seat, move.path.back()};
                all.push_back(drop);
                if (!aim)
                    continue;
                // Each drop is measured from the same position, so the board is put back before
                // the next one is tried.
                _board.Place(seat, drop.cell);
                const int32_t cost = BlocksInTheWay(_level, Cells(), _fixed, aim->first, aim->second);
                _board.Restore(state);
                if (cost < best) {
                    best = cost;
                    bestDrops.clear();
                }
                // A cheaper drop has just emptied the list and set best, so it is added here as
                // well, and ties join it: costs of 3, 2 and 2 leave the last two.
                if (cost == best)
                    bestDrops.push_back(drop);
            }
        }
        if (all.empty())
            return;
        const Drop drop = !bestDrops.empty() && _random.Chance(0.7f) ? _random.Pick(bestDrops) : _random.Pick(all);
        _board.Place(drop.seat, drop.cell);
    }

    // Adds a person to the gate's queue and sits them down where the matching would.
    bool Send(int32_t gate, ObjectType type)
    {
        const std::vector<int32_t> path = PathFor(gate, type);
        if (path.empty())
            return false;
        for (size_t seat = 0; seat < _slots.size(); ++seat) {
            const std::vector<int32_t> cells =
                SeatCells(_level.listSeatObject[seat], _board.FirstCells()[seat], _level.mapSizeW);
            // The slot is the place of the cell within the seat: cells 12, 13 and 14 with a path
            // that ends at 13 give slot 1. Count() is read before the person is added, so slot and
            // index hold the same number.
            if (const auto slot = std::ranges::find(cells, path.back()); slot != cells.end())
                _slots[seat][static_cast<size_t>(slot - cells.begin())] = Count();
        }
        _level.listUserObject.push_back({.index = Count(), .gate = gate, .type = type, .hide = false});
        return true;
    }

    LevelCfModel& _level;
    Random& _random;
    // Has to stay declared above _fixed, which the constructor works out from it.
    BoardPlay _board;
    std::vector<int32_t> _gates;
    std::vector<bool> _fixed;
    // One entry for each seat object, in the order of listSeatObject, with a slot for each cell.
    // It is kept by seat and not by cell of the board, so people stay seated when their block is
    // dragged.
    std::vector<std::vector<int32_t>> _slots;
    std::vector<int32_t> _movable;
};

}

void BuildQueues(LevelCfModel& level, Random& random, int32_t people)
{
    QueueBuilder(level, random).Build(people);
}

}
