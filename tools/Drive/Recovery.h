#pragma once

#include "Drive/Driver.h"

namespace YmoGames::Mivora::Drive {

// Gets from wherever the game stands back to a level that takes a move, by pointer only: it closes popups with their
// own buttons, follows a lesson by its lit control, goes home and plays. Returns the taps that it took, or throws
// Error with what stands on the screen when it cannot get there in ten minutes of play.
int Recover(Driver& driver);

// A level runs, no popup stands over it, and its board takes a move now.
bool TakesAMove();

}
