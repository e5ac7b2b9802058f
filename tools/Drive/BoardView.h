#pragma once

#include "Drive/Driver.h"

#include <optional>

namespace YmoGames::Mivora::Drive {

// The board of the level in play as the driver reports it: whether the level runs, whether it takes a move now, and
// where each cell shows on the screen, in pixels, in cell order. Nothing while no board stands.
std::optional<Json> DescribeBoard(Driver& driver);

// Plays the stored solution of the level in play with the pointer, a drag for each move, and waits for the win.
void Solve(Driver& driver);
// The same with a solution of that text: {"moves": [{"seat": 0, "path": [2, 1, 0]}]}.
void PlaySolution(Driver& driver, std::string_view solution);

}
