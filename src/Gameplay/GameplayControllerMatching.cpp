#include "Gameplay/GameplayController.h"

namespace YmoGames::Mivora::inline Gameplay {

Routine GameplayController::IECheckUserMatchSeat()
{
    co_return;
}

void GameplayController::StartCheckUserMatchSeat()
{
    StartBoardRoutine(IECheckUserMatchSeat());
}

std::vector<int32_t> GameplayController::FindPathUserToSeat(int32_t /*gate*/, ObjectType /*typeRequired*/) const
{
    return {};
}

}
