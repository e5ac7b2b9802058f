#pragma once

#include "Drive/Driver.h"

#include <optional>

namespace YmoGames::Mivora::Drive {

// The board of the level in play as the driver reports it: whether the level runs, whether it takes a move now, and
// where each cell shows on the screen, in pixels, in cell order. Nothing while no board stands.
std::optional<Json> DescribeBoard(Driver& driver);

}
