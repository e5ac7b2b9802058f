#include "Gameplay/GameplayController.h"

namespace YmoGames::Mivora::inline Gameplay {

// Until the pre-boosters are written, the level start goes straight to the first matching run.
Routine GameplayController::CheckAndTriggerBoosterPreStart()
{
    StartCheckUserMatchSeat();
    co_return;
}

Routine GameplayController::IETriggerWinStreakBonusTime()
{
    co_return;
}

Routine GameplayController::IETriggerBoosterPreX2Ticket()
{
    co_return;
}

Routine GameplayController::IETriggerBoosterPreTime()
{
    co_return;
}

Routine GameplayController::IETriggerBoosterPreJump()
{
    co_return;
}

}
