#pragma once

#include "Engine/Core/Random.h"
#include "Gameplay/Models/LevelCfModel.h"

namespace YmoGames::Mivora::Levels {

// Fills the open gates' queues of a board whose blocks and gates stand, with about `people` people whom a play of
// the blocks can seat.
void BuildQueues(LevelCfModel& level, Random& random, int32_t people);

}
