#include "Gameplay/GameplayController.h"

namespace YmoGames::Mivora::inline Gameplay {

void GameplayController::HandleInput() {}

bool GameplayController::IsReadyForMove() const
{
    return _gameplayRunning && !_freezeTimeWin && !_onTriggerBoosterPre && !_lockAction;
}

MapPosCtrl* GameplayController::GetMapPosAtPosition(Vec2 /*screenPos*/) const
{
    return nullptr;
}

SeatObjectCtrl* GameplayController::GetSeatAtPos(int32_t /*mapPosIndex*/) const
{
    return nullptr;
}

void GameplayController::HandleMoveSeatActionMouseDown(Vec2 /*screenPos*/) {}
void GameplayController::HandleMoveSeatActionMouseHold(Vec2 /*screenPos*/) {}
void GameplayController::HandleMoveSeatActionMouseUp() {}

}
