#include "Levels/LevelSolver.h"

#include "Gameplay/LevelDesign/BoardPlay.h"

#include <cstring>
#include <unordered_map>

namespace YmoGames::Mivora::Levels {

namespace {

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
};

LevelSolution SolutionTo(const std::vector<Node>& nodes, size_t last, BoardPlay& board)
{
    std::vector<size_t> chain;
    for (size_t at = last; at != 0; at = nodes[at].parent)
        chain.insert(chain.begin(), at);

    // The ways are found again on the boards of the chain, now that only one of each is wanted.
    LevelSolution solution;
    for (const size_t at : chain) {
        board.Restore(StateOf(*nodes[nodes[at].parent].key));
        for (SolutionMove& move : board.MovesOf(nodes[at].seat))
            if (move.path.back() == nodes[at].cell)
                solution.moves.push_back(std::move(move));
    }
    return solution;
}

}

std::optional<LevelSolution> SolveLevel(const LevelCfModel& level, size_t stateBudget)
{
    BoardPlay board(level);
    board.SendPeople();
    if (board.IsWon())
        return LevelSolution{};

    std::unordered_map<std::string, size_t> seen;
    std::vector<Node> nodes;
    const auto add = [&](size_t parent, int32_t seat, int32_t cell) {
        const auto [entry, isNew] = seen.try_emplace(KeyOf(board.State()), nodes.size());
        if (isNew)
            nodes.push_back({&entry->first, parent, seat, cell});
        return isNew;
    };
    add(0, -1, -1);

    for (size_t at = 0; at < nodes.size() && nodes.size() < stateBudget; ++at) {
        const std::vector<int32_t> state = StateOf(*nodes[at].key);
        board.Restore(state);
        for (int32_t seat = 0; seat < static_cast<int32_t>(level.listSeatObject.size()); ++seat) {
            if (!board.IsMovable(seat))
                continue;
            for (const SolutionMove& move : board.MovesOf(seat)) {
                board.Place(seat, move.path.back());
                board.SendPeople();
                const bool isWon = board.IsWon();
                if (add(at, seat, move.path.back()) && isWon)
                    return SolutionTo(nodes, nodes.size() - 1, board);
                board.Restore(state);
            }
        }
    }
    return std::nullopt;
}

}
