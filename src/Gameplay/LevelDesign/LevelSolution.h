#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace YmoGames::inline Gameplay {

// One drag: the block `seat`, and the cells its first seat passes, from where it stands to where it is put down, one
// step across or along at a time.
struct SolutionMove {
    int32_t seat = 0;
    std::vector<int32_t> path;
};

// The moves that win a level, written beside it for the tests and the driver. Everybody who can walk to a seat does so
// before the next move.
struct LevelSolution {
    std::vector<SolutionMove> moves;

    // Nothing when the text is no solution of this shape.
    static std::optional<LevelSolution> Parse(std::string_view text);
    std::string Dump() const;
};

}
