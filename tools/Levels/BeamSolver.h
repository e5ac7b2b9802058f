#pragma once

#include "Gameplay/LevelDesign/BoardPlay.h"
#include "Gameplay/LevelDesign/LevelSolution.h"
#include "Gameplay/Rules/PathSearch.h"

#include <optional>

namespace YmoGames::Mivora::Levels {

// A drag as the search thinks of it: which block, and the cell its first seat ends on.
struct Drop {
    int32_t seat = 0;
    int32_t cell = 0;
};

struct BeamOptions {
    // How many boards are kept from one move to the next.
    int32_t width = 8;
    int32_t maxMoves = 70;
};

// How far a board is from being won, as the search ranks boards: each waiting person counts, and so does every block
// that stands between a queue's head and the nearest seat it could take.
int32_t DistanceToWin(const BoardPlay& board);

// How many cells of movable blocks a head of that colour at that gate must see cleared before it reaches a seat it may
// take: the count walks over blocks as if they were gone, and never over a grey seat, a box or a hole.
int32_t BlocksInTheWay(const LevelCfModel& level, std::span<const SearchCell> cells, const std::vector<bool>& fixed,
                       int32_t gate, ObjectType type);

// The cells covered by grey seats and boxes, which never move.
std::vector<bool> FixedCells(const BoardPlay& board);

// A heuristic search for a short win: after each move it keeps the boards nearest to the win, never a board twice.
// It plays from the board as it stands; nothing when it finds no win within the options.
std::optional<std::vector<Drop>> SearchWin(const BoardPlay& start, const BeamOptions& options);

// Plays the drops from the board as it stands, sending people after each; false when a drop is not a legal drag.
bool PlayDrops(BoardPlay& board, std::span<const Drop> drops);

// Leaves out every drop without which the rest still wins, until none can go.
std::vector<Drop> RemovePadding(const LevelCfModel& level, std::vector<Drop> drops);

// The drops written out as drags, each by a shortest way on the board of its moment.
LevelSolution ToSolution(const LevelCfModel& level, std::span<const Drop> drops);

}
