#pragma once

#include <optional>

namespace YmoGames::Mivora::inline Gameplay {

// The window's height over its width, as the home screen measured it: the band of screen shapes that sets a level's
// camera sizes. Nothing without a home screen, as in the level tools, where one band serves every board.
std::optional<float> LevelScreenRatio();

}
