#include "Gameplay/GameplayController.h"

namespace YmoGames::Mivora::inline Gameplay {

Routine GameplayController::IEMoveUserWithPath(Handle<UserObjectCtrl> /*userObj*/, std::vector<int32_t> /*pathIndex*/)
{
    co_return;
}

void GameplayController::SortUserWaiting() {}

Routine GameplayController::IEMoveUserWaiting(Handle<UserObjectCtrl> /*userObj*/, Vec3 /*targetPos*/,
                                              Vec3 /*lookAtPos*/)
{
    co_return;
}

void GameplayController::CollectTicket(int32_t /*gate*/) {}

bool GameplayController::AllUsersSeated() const
{
    return false;
}

}
