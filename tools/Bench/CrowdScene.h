#pragma once

#include "Engine/Runtime.h"

namespace YmoGames::Mivora::Bench {

// A floor with a seat on every one of its 7 by 10 cells, 60 people on the move, and 60 widgets over it.
void BuildCrowdScene(Runtime& runtime);

}
