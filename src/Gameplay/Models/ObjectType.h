#pragma once

#include "Engine/Core/NamedEnum.h"

// The numbers are in the level files: neither may change.
namespace YmoGames::inline Models {

// The colour of a seat block or a person. Grey seats take anybody of a nearer colour; a block box is no colour but an
// obstacle that never moves.
NAMED_ENUM(ObjectType, Gray, Green, Cyan, Magenta, Yellow, Red, Brown, Chartreuse, Blue, Indigo, Orange, Black,
           BlockBox);

// The colours that people and seats may have, Gray included.
inline constexpr int32_t ColorCount = 12;

// Where a seat block looks. Up and Down blocks run along a row, Right and Left ones down a column.
NAMED_ENUM(SeatDirect, Up, Right, Down, Left);

inline constexpr int32_t DirectCount = 4;

}
