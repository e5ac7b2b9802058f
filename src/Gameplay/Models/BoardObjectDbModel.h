#pragma once

#include <cstdint>

// What the objects on the board remember during a run. Never saved.
namespace YmoGames::inline Models {

// Where a seat block stands: the cell of its first seat, -1 until it is placed.
struct SeatObjectDbModel {
    int32_t index = 0;
    int32_t pos = -1;
};

// Where a person was sent: the cell of the seat, -1 while waiting.
struct UserObjectDbModel {
    int32_t index = 0;
    int32_t pos = -1;
};

}
