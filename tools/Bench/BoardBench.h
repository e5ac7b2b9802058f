#pragma once

#include <string>

namespace YmoGames::Mivora::Bench {

// Times the frames of the real game over the fullest board that a level may hold, while its guests walk and once
// they sit, and saves the last frame when a path is given.
void MeasureBoard(const std::string& picture);

}
