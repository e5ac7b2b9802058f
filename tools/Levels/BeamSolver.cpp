/*
 * Searches for a short run of block drags that seats everybody, then trims that run and writes it
 * out as full paths. SearchWin grows a tree of boards depth by depth, keeps the best few of each
 * depth by DistanceToWin, and follows parent links back from the winning board to collect the
 * drops. DistanceToWin adds the people still waiting to what BlocksInTheWay finds for the head of
 * each queue. Placing a block and sending people always go together here, because a board is
 * judged only after people have walked. RemovePadding and ToSolution replay from the level's
 * opening, so they send people once before the first drop.
 */
#include "Levels/BeamSolver.h"

#include "Gameplay/Rules/BoardGeometry.h"
#include "Gameplay/Rules/PathSearch.h"
#include "Gameplay/Rules/SeatCells.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <unordered_set>

namespace YmoGames::Mivora::Levels {

namespace {

// A waiting person weighs more than any one block in the way, so that the search seats people when it can.
constexpr int32_t WaitingWeight = 4;
// What a head counts for when no block can be moved out of its way.
constexpr int32_t ShutInCost = 6;

// FNV-1a taken over whole 32-bit values instead of bytes. The order of the values matters, and an
// empty state gives the starting constant.
uint64_t HashOf(const std::vector<int32_t>& state)
{
    uint64_t hash = 14695981039346656037ull;
    for (const int32_t value : state) {
        hash ^= static_cast<uint32_t>(value);
        hash *= 1099511628211ull;
    }
    return hash;
}

// The people of each gate in queue order.
std::array<std::vector<int32_t>, LevelCfModel::GateCount> QueuesOf(const LevelCfModel& level)
{
    // DistanceToWin uses the stored index as a position in listUserObject, so a person's index has
    // to equal their place in that list.
    std::array<std::vector<int32_t>, LevelCfModel::GateCount> queues;
    for (const UserObjectCfModel& user : level.listUserObject)
        queues[static_cast<size_t>(user.gate)].push_back(user.index);
    return queues;
}

}

// A cheapest-way search from the gate cell in which a covered cell costs 1 and a free one 0, run
// on a double-ended queue instead of a heap. The answer never exceeds ShutInCost, which is also
// the result when the gate cell is fixed or no fitting seat is reached.
int32_t BlocksInTheWay(const LevelCfModel& level, std::span<const SearchCell> cells, const std::vector<bool>& fixed,
                       int32_t gate, ObjectType type)
{
    const int32_t width = level.mapSizeW;
    const int32_t start = level.GateCell(gate);
    const auto cost = [&](int32_t cell) { return cells[static_cast<size_t>(cell)].covered ? 1 : 0; };
    if (fixed[static_cast<size_t>(start)])
        return ShutInCost;
    std::vector<int32_t> distance(cells.size(), std::numeric_limits<int32_t>::max());
    std::deque<int32_t> open{start};
    distance[static_cast<size_t>(start)] = cost(start);
    int32_t best = ShutInCost;
    // A fitting seat on the gate cell itself is entered straight from outside, so nothing has to
    // be cleared, whatever cost(start) says.
    if (MayTakeSeat(cells[static_cast<size_t>(start)], GateEntryDirect(gate), type))
        return 0;
    while (!open.empty()) {
        const int32_t cell = open.front();
        open.pop_front();
        const int32_t here = distance[static_cast<size_t>(cell)];
        // Cells leave the queue in order of rising cost, so from here on no seat can be reached
        // for less than best.
        if (here >= best)
            break;
        for (const int32_t next : level.listPosLink[static_cast<size_t>(cell)].listLink) {
            const auto n = static_cast<size_t>(next);
            // The seat is tested before the fixed check, since a seat that never moves can still
            // be taken although nobody walks through it. Its own cell is not counted: with one
            // covered cell passed and the seat right behind it, best becomes 1, not 2.
            if (MayTakeSeat(cells[n], StepDirect(cell, next, width), type))
                best = std::min(best, here);
            if (fixed[n])
                continue;
            const int32_t through = here + cost(next);
            if (through >= distance[n])
                continue;
            distance[n] = through;
            // Free steps go to the front and steps that cost 1 to the back, which keeps the queue
            // sorted by cost. The early break above relies on that order.
            if (through == here)
                open.push_front(next);
            else
                open.push_back(next);
        }
    }
    return best;
}

std::vector<bool> FixedCells(const BoardPlay& board)
{
    const LevelCfModel& level = board.Level();
    std::vector<bool> fixed(static_cast<size_t>(level.CellCount()), false);
    for (int32_t seat = 0; seat < std::ssize(level.listSeatObject); ++seat)
        if (!board.IsMovable(seat))
            for (const int32_t cell : SeatCells(level.listSeatObject[static_cast<size_t>(seat)],
                                                board.FirstCells()[static_cast<size_t>(seat)], level.mapSizeW))
                fixed[static_cast<size_t>(cell)] = true;
    return fixed;
}

namespace {

// Every cell that the block can be dragged to from where it stands.
std::vector<int32_t> Destinations(const BoardPlay& board, int32_t seat)
{
    std::vector<int32_t> cells;
    for (const SolutionMove& move : board.MovesOf(seat))
        cells.push_back(move.path.back());
    return cells;
}

}

// With 3 people waiting, one queue head behind a single covered cell and another shut in, the sum
// is 3 * 4 + 1 + 6 = 19. Seating one person lowers the first part by 4, but the next head may
// bring a higher cost of its own.
int32_t DistanceToWin(const BoardPlay& board)
{
    const LevelCfModel& level = board.Level();
    const auto queues = QueuesOf(level);
    const std::vector<SearchCell> cells = SearchCellsOf(level, board.FirstCells(), board.Slots());
    const std::vector<bool> fixed = FixedCells(board);
    int32_t distance = WaitingWeight * board.WaitingCount();
    for (int32_t gate = 0; gate < LevelCfModel::GateCount; ++gate) {
        const auto& queue = queues[static_cast<size_t>(gate)];
        // This is a position in the gate's queue, not a person's index. Once it reaches the
        // queue's length nobody is left at that gate, and the gate adds nothing.
        const int32_t head = board.Heads()[static_cast<size_t>(gate)];
        if (head < std::ssize(queue))
            distance +=
                BlocksInTheWay(level, cells, fixed, gate,
                               level.listUserObject[static_cast<size_t>(queue[static_cast<size_t>(head)])].type);
    }
    return distance;
}

std::optional<std::vector<Drop>> SearchWin(const BoardPlay& start, const BeamOptions& options)
{
    struct Node {
        std::vector<int32_t> state;
        int32_t parent;
        Drop drop;
    };
    struct Child {
        int32_t distance;
        uint64_t hash;
        Node node;
    };
    BoardPlay board = start;
    if (board.IsWon())
        return std::vector<Drop>{};
    // Node 0 is the starting board. Its parent of -1 ends the walk in chainTo, so its empty drop
    // never gets into a result.
    std::vector<Node> nodes{{board.State(), -1, {}}};
    std::unordered_set<uint64_t> seen{HashOf(nodes[0].state)};
    std::vector<int32_t> beam{0};
    // Collects the drops from the last one back to the first by parent links, then reverses them
    // into playing order.
    const auto chainTo = [&](int32_t at, Drop last) {
        std::vector<Drop> drops{last};
        for (; nodes[static_cast<size_t>(at)].parent >= 0; at = nodes[static_cast<size_t>(at)].parent)
            drops.push_back(nodes[static_cast<size_t>(at)].drop);
        std::ranges::reverse(drops);
        return drops;
    };
    for (int32_t depth = 1; depth <= options.maxMoves && !beam.empty(); ++depth) {
        std::vector<Child> children;
        for (const int32_t at : beam) {
            // The reference stays valid through the expansion because new boards gather in
            // children, and nodes grows only after the whole beam has been expanded.
            const std::vector<int32_t>& base = nodes[static_cast<size_t>(at)].state;
            board.Restore(base);
            for (int32_t seat = 0; seat < std::ssize(board.Level().listSeatObject); ++seat) {
                if (!board.IsMovable(seat))
                    continue;
                for (const int32_t cell : Destinations(board, seat)) {
                    board.Place(seat, cell);
                    board.SendPeople();
                    if (board.IsWon())
                        return chainTo(at, {seat, cell});
                    std::vector<int32_t> state = board.State();
                    const uint64_t hash = HashOf(state);
                    // A board is marked as seen even if it is later cut from the beam, so it is
                    // not ranked again at a greater depth. The distance is worked out only for
                    // boards that are new.
                    if (seen.insert(hash).second)
                        children.push_back({DistanceToWin(board), hash, {std::move(state), at, {seat, cell}}});
                    // Each destination was listed for the base board, so the board must return to
                    // it before the next one is tried.
                    board.Restore(base);
                }
            }
        }
        // Fewer children than the width are all kept, and none at all leaves the beam empty, which
        // ends the search. The hash breaks ties in distance, so the choice does not depend on the
        // order in which children were found.
        const size_t kept = std::min(children.size(), static_cast<size_t>(options.width));
        std::ranges::partial_sort(
            children, children.begin() + static_cast<std::ptrdiff_t>(kept),
            [](const Child& a, const Child& b) { return std::tie(a.distance, a.hash) < std::tie(b.distance, b.hash); });
        beam.clear();
        for (size_t i = 0; i < kept; ++i) {
            beam.push_back(static_cast<int32_t>(nodes.size()));
            nodes.push_back(std::move(children[i].node));
        }
    }
    return std::nullopt;
}

// Each drop is checked against the board left by those before it. On failure the earlier drops
// stay played, so the caller's board is then somewhere in between.
bool PlayDrops(BoardPlay& board, std::span<const Drop> drops)
{
    for (const Drop& drop : drops) {
        if (drop.seat < 0 || drop.seat >= std::ssize(board.Level().listSeatObject) || !board.IsMovable(drop.seat))
            return false;
        const std::vector<int32_t> cells = Destinations(board, drop.seat);
        if (std::ranges::find(cells, drop.cell) == cells.end())
            return false;
        board.Place(drop.seat, drop.cell);
        board.SendPeople();
    }
    return true;
}

std::vector<Drop> RemovePadding(const LevelCfModel& level, std::vector<Drop> drops)
{
    const auto wins = [&](std::span<const Drop> tried) {
        BoardPlay board(level);
        board.SendPeople();
        for (size_t i = 0; i < tried.size(); ++i) {
            // The win must come with the very last drop. If the second of three drops already
            // wins, the list is refused, because a solution may not go on after the win.
            if (board.IsWon() || !PlayDrops(board, tried.subspan(i, 1)))
                return false;
        }
        return board.IsWon();
    };
    // A drop that was needed may stop being so once a later one has gone, so the passes go on until one changes
    // nothing.
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t i = 0; i < drops.size();) {
            std::vector<Drop> without = drops;
            without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
            // The last remaining drop is never taken out. After a removal i stays put, since the
            // following drop has slid into its place.
            if (!without.empty() && wins(without)) {
                drops = std::move(without);
                changed = true;
            } else {
                ++i;
            }
        }
    }
    return drops;
}

LevelSolution ToSolution(const LevelCfModel& level, std::span<const Drop> drops)
{
    BoardPlay board(level);
    board.SendPeople();
    LevelSolution solution;
    for (const Drop& drop : drops) {
        // The path is looked up before the block is placed, because MovesOf describes drags from
        // where the block stands now.
        for (SolutionMove& move : board.MovesOf(drop.seat))
            if (move.path.back() == drop.cell)
                solution.moves.push_back(std::move(move));
        board.Place(drop.seat, drop.cell);
        board.SendPeople();
    }
    return solution;
}

}
