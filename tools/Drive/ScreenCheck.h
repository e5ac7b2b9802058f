#pragma once

#include "Engine/Runtime.h"

namespace YmoGames::Mivora::Drive {

// What is wrong with the screen as it stands, one line for each fault: a text that shows a key or a placeholder, a
// character that the font lacks, a text squeezed below legible size or reaching out of its box or off screen, and a
// control that sticks out of the screen.
std::vector<std::string> CheckScreen(Runtime& runtime);

}
