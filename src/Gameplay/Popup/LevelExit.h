#pragma once

#include <cstdint>

namespace YmoGames::Mivora::inline Gameplay {

// The first level after the intro, counted from 0. The levels before it are played one after another, without the
// home screen.
int32_t IntroEnd();

// Leaves the board for the home screen, and takes the end-of-level banners down.
void ReturnHome();

// Said instead of starting a level when no heart is left.
void ShowNoHeartToast();

}
