#pragma once

#include "Gameplay/Models/LevelCfModel.h"

#include <span>
#include <vector>

namespace YmoGames::inline Gameplay {

// What the search knows of one cell: whether a block stands on it and, for a seat, whether somebody may still take it.
struct SearchCell {
    bool covered = false;
    bool seatFree = false;
    SeatDirect direct = SeatDirect::Up;
    ObjectType type = ObjectType::Gray;
};

// Where a search starts: a gate cell and the way people step onto it.
struct SearchStart {
    int32_t cell = 0;
    SeatDirect direct = SeatDirect::Right;
};

// A person takes a free seat of its own colour, and a cyan person a grey one too, but never from behind.
inline bool MayTakeSeat(const SearchCell& seat, SeatDirect step, ObjectType person)
{
    const bool colourFits = seat.type == person || (person == ObjectType::Cyan && seat.type == ObjectType::Gray);
    return seat.covered && seat.seatFree && step != seat.direct && colourFits;
}

// The way from a gate to a nearest seat that the person may take, start cell first and seat cell last; empty when
// there is none. Blocks are never walked through and holes have no links. Seats at equal distance are chosen in the
// order in which the cells' links are listed (left, right, next row, previous row).
//
// It finds what a search that queued a cell once for every shortest way to it would find, but queues a free cell once
// a step and a seat once from each direction, so open boards stay cheap.
std::vector<int32_t> FindPathUserToSeat(int32_t width, std::span<const PosLinkCfModel> links,
                                        std::span<const SearchCell> cells, std::span<const SearchStart> starts,
                                        ObjectType typeRequired);

// The search's view of a board whose blocks stand with their first seats on `firstCells` and hold `slots` (by seat: -2
// free, -1 promised to somebody on the way, else the person sitting there). Both are in the order of the level's
// blocks.
std::vector<SearchCell> SearchCellsOf(const LevelCfModel& level, std::span<const int32_t> firstCells,
                                      std::span<const std::vector<int32_t>> slots);

inline constexpr int32_t FreeSlot = -2;
inline constexpr int32_t ReservedSlot = -1;

}
