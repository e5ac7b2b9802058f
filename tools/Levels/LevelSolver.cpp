#include "Levels/LevelSolver.h"

#include "Gameplay/LevelDesign/BoardPlay.h"

#include <cstring>
#include <functional>
#include <queue>
#include <unordered_map>

namespace YmoGames::Mivora::Levels {

namespace {

constexpr int32_t WaitingWeight = 2;

// A board is kept as the numbers of its state, in the text form that the table of boards seen can hash.
std::string KeyOf(const std::vector<int32_t>& state)
{
    return {reinterpret_cast<const char*>(state.data()), state.size() * sizeof(int32_t)};
}

std::vector<int32_t> StateOf(const std::string& key)
{
    std::vector<int32_t> state(key.size() / sizeof(int32_t));
    std::memcpy(state.data(), key.data(), key.size());
    return state;
}

// How each board was first reached: from which board, by which block and to which cell.
struct Node {
    const std::string* key;
    size_t parent;
    int32_t seat;
    int32_t cell;
    int32_t moves;
};

// The boards seen so far, each once, with the way back to the first.
class SearchTree {
public:
    explicit SearchTree(BoardPlay& board)
        : _board(board)
    {
        Add(0, -1, -1, 0);
    }

    // Adds the board as it stands now; says whether it is new.
    bool Add(size_t parent, int32_t seat, int32_t cell, int32_t moves)
    {
        const auto [entry, isNew] = _seen.try_emplace(KeyOf(_board.State()), _nodes.size());
        if (isNew)
            _nodes.push_back({&entry->first, parent, seat, cell, moves});
        return isNew;
    }

    size_t Size() const { return _nodes.size(); }
    const Node& operator[](size_t at) const { return _nodes[at]; }
    void RestoreTo(size_t at) { _board.Restore(StateOf(*_nodes[at].key)); }

    // Calls `visit` with each board one move on from board `at`; it returns true to stop.
    bool Expand(size_t at, const std::function<bool(size_t child, bool isWon)>& visit)
    {
        RestoreTo(at);
        const std::vector<int32_t> state = _board.State();
        for (int32_t seat = 0; seat < static_cast<int32_t>(_board.Level().listSeatObject.size()); ++seat) {
            if (!_board.IsMovable(seat))
                continue;
            for (const SolutionMove& move : _board.MovesOf(seat)) {
                _board.Place(seat, move.path.back());
                _board.SendPeople();
                const bool isWon = _board.IsWon();
                if (Add(at, seat, move.path.back(), _nodes[at].moves + 1) && visit(_nodes.size() - 1, isWon))
                    return true;
                _board.Restore(state);
            }
        }
        return false;
    }

    // The ways are found again on the boards of the chain, now that only one of each is wanted.
    LevelSolution SolutionTo(size_t last)
    {
        std::vector<size_t> chain;
        for (size_t at = last; at != 0; at = _nodes[at].parent)
            chain.insert(chain.begin(), at);
        LevelSolution solution;
        for (const size_t at : chain) {
            RestoreTo(_nodes[at].parent);
            for (SolutionMove& move : _board.MovesOf(_nodes[at].seat))
                if (move.path.back() == _nodes[at].cell)
                    solution.moves.push_back(std::move(move));
        }
        return solution;
    }

private:
    BoardPlay& _board;
    std::unordered_map<std::string, size_t> _seen;
    std::vector<Node> _nodes;
};

}

SolverResult SolveLevel(const LevelCfModel& level, size_t stateBudget)
{
    BoardPlay board(level);
    board.SendPeople();
    if (board.IsWon())
        return {LevelSolution{}, true, 0};

    SearchTree tree(board);
    SolverResult result;
    size_t won = 0;
    for (size_t at = 0; at < tree.Size() && !won; ++at) {
        if (tree.Size() >= stateBudget)
            return result;
        result.movesSearched = tree[at].moves;
        tree.Expand(at, [&](size_t child, bool isWon) {
            won = isWon ? child : 0;
            return isWon;
        });
    }
    if (won)
        return {tree.SolutionTo(won), true, tree[won].moves};
    // Every board that can be reached has been seen, and none is won.
    result.isShortest = true;
    return result;
}

std::optional<LevelSolution> FindAnySolution(const LevelCfModel& level, size_t stateBudget)
{
    BoardPlay board(level);
    board.SendPeople();
    if (board.IsWon())
        return LevelSolution{};

    SearchTree tree(board);
    // Each person still waiting counts as much as a few moves, which keeps the solutions short without making the
    // search wide.
    const auto cost = [](int32_t waiting, int32_t moves) { return WaitingWeight * waiting + moves; };
    using Entry = std::tuple<int32_t, int32_t, size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    open.emplace(cost(board.WaitingCount(), 0), 0, 0);
    while (!open.empty() && tree.Size() < stateBudget) {
        const size_t at = std::get<2>(open.top());
        open.pop();
        size_t won = 0;
        tree.Expand(at, [&](size_t child, bool isWon) {
            if (isWon) {
                won = child;
                return true;
            }
            open.emplace(cost(board.WaitingCount(), tree[child].moves), tree[child].moves, child);
            return false;
        });
        if (won)
            return tree.SolutionTo(won);
    }
    return std::nullopt;
}

}
