#include "Gameplay/GameplayController.h"

namespace YmoGames::Mivora::inline Gameplay {

// Until the countdown is written the level does not run out of time.
Routine GameplayController::IECountTime(int32_t second)
{
    _timeLeft = second;
    _duration = 0;
    co_return;
}

void GameplayController::AddTimeKeepPlaying(int32_t second, bool setAddedTime)
{
    _timeLeft = std::max(_timeLeft, 0) + second;
    _usedAddedTime = _usedAddedTime || setAddedTime;
}

}
