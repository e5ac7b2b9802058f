#include "Gameplay/GameplayController.h"

namespace YmoGames::Mivora::inline Gameplay {

// The boosters are not written yet: each use is refused.
void GameplayController::UseBooster(BoosterIndex /*boosterIndex*/) {}

void GameplayController::ChangeBoosterTemp(BoosterIndex index, int32_t value)
{
    _dictNumbBoosterTemp[IndexOf(index)] += value;
    if (value < 0)
        _dictNumbBoosterUsed[IndexOf(index)] -= value;
}

void GameplayController::SetNumbBoosterTemp(BoosterIndex index, int32_t value)
{
    _dictNumbBoosterTemp[IndexOf(index)] = value;
}

int32_t GameplayController::GetNumbBoosterTemp(BoosterIndex index) const
{
    return _dictNumbBoosterTemp[IndexOf(index)];
}

void GameplayController::ChangeNumbBoosterUseADs(BoosterIndex index, int32_t /*value*/)
{
    _dictBoosterUseADs[IndexOf(index)] += 1;
}

int32_t GameplayController::GetNumbBoosterUseADs(BoosterIndex index) const
{
    return _dictBoosterUseADs[IndexOf(index)];
}

bool GameplayController::IsBoosterUsedLimit(BoosterIndex /*index*/) const
{
    return false;
}

void GameplayController::StartTriggerBoosterJump() {}

void GameplayController::CancelTriggerBoosterJump()
{
    _onTriggerBoosterJump = false;
    _userObjBoosterJump = {};
}

void GameplayController::HandleTriggerBoosterJump(Vec2 /*screenPos*/) {}

Vec3 GameplayController::GetSeatForTutJump() const
{
    return Vec3(0);
}

Routine GameplayController::IEBoosterTimeTrigger()
{
    co_return;
}

Routine GameplayController::IEBoosterJumpUserToSeat(Handle<UserObjectCtrl> /*user*/, Handle<SeatObjectCtrl> /*seat*/,
                                                    int32_t /*slot*/)
{
    co_return;
}

Routine GameplayController::IEBoosterAreaTrigger()
{
    co_return;
}

std::vector<MapPosCtrl*> GameplayController::BoosterAreaUpdateMapPos()
{
    return {};
}

void GameplayController::BoosterAreaUpdateGatePos() {}

std::vector<FenceObjectCtrl*> GameplayController::BoosterAreaUpdateFencePos()
{
    return {};
}

void GameplayController::BoosterAreaUpdateSeatPos() {}
void GameplayController::BoosterAreaUpdateUserPos() {}
void GameplayController::BoosterAreaMoveMapToNewPos() {}

void GameplayController::BoosterAreaReBatchingObject(const std::vector<MapPosCtrl*>& /*newCells*/,
                                                     const std::vector<FenceObjectCtrl*>& /*newFences*/)
{
}

}
