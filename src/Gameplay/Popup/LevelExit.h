#pragma once

namespace YmoGames::Mivora::inline Gameplay {

// Leaves the board for the home screen, and takes the end-of-level banners down.
void ReturnHome();

// Said instead of starting a level when no heart is left.
void ShowNoHeartToast();

}
