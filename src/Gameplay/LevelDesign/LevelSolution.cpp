/*
 * Reads and writes solutions as JSON through private shapes that name the fields, which keeps the
 * JSON mapping out of the public structs. Parse checks the values after the shape, and Dump builds
 * the outer text by hand around one JSON object for each move.
 */
#include "Gameplay/LevelDesign/LevelSolution.h"

#include "BaseGame/Database/Fields.h"

namespace YmoGames::inline Gameplay {

namespace {

struct MoveShape {
    // The default lies outside the valid blocks, so Parse refuses a move whose seat is left at it.
    int32_t seat = -1;
    std::vector<int32_t> path;

    static constexpr auto Fields()
    {
        using Self = MoveShape;
        return std::tuple{Field{"seat", &Self::seat}, Field{"path", &Self::path}};
    }
};

struct SolutionShape {
    std::vector<MoveShape> moves;

    static constexpr auto Fields()
    {
        using Self = SolutionShape;
        return std::tuple{Field{"moves", &Self::moves}};
    }
};

}

std::optional<LevelSolution> LevelSolution::Parse(std::string_view text)
{
    const std::optional<Json> json = Json::Parse(text);
    const std::optional<SolutionShape> shape = json ? ReadJson<SolutionShape>(*json) : std::nullopt;
    if (!shape)
        return std::nullopt;
    LevelSolution solution;
    for (const MoveShape& move : shape->moves) {
        // One bad move refuses the whole solution, as the moves after it build on the board it
        // leaves.
        if (move.seat < 0 || move.path.empty())
            return std::nullopt;
        solution.moves.push_back({move.seat, move.path});
    }
    return solution;
}

// One move a line, so that a change to a solution reads well in a diff.
std::string LevelSolution::Dump() const
{
    std::string text = "{\"moves\": [";
    for (size_t i = 0; i < moves.size(); ++i) {
        text += i == 0 ? "\n  " : ",\n  ";
        text += WriteJson(MoveShape{moves[i].seat, moves[i].path}).Dump();
    }
    // Without moves the bracket closes on the same line; otherwise it gets a line of its own after
    // the last move.
    return text + (moves.empty() ? "]}\n" : "\n]}\n");
}

}
