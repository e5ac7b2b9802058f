#include "Gameplay/GameplayController.h"

namespace YmoGames::Mivora::inline Gameplay {

void GameplayController::PlayCampaign() {}

void GameplayController::PlayChallengeCrazy() {}

Routine GameplayController::IEPlayLevel()
{
    co_return;
}

void GameplayController::ClearMap()
{
    _boardLife = std::make_unique<Tracked>();
}

void GameplayController::LoadSkin() {}
void GameplayController::LoadCinema() {}
void GameplayController::LoadMapPos() {}
void GameplayController::LoadSeatObj() {}
void GameplayController::LoadUserObj() {}
void GameplayController::LoadFenceObj() {}
void GameplayController::LoadCashierObj() {}
void GameplayController::LoadWayObj() {}
void GameplayController::CopyLevel(const LevelCfModel& /*source*/) {}
void GameplayController::ConsumeBoosterPre() {}
void GameplayController::MergeBoard() {}
void GameplayController::PlaceQueue(int32_t /*gate*/) {}

MapPosCtrl* GameplayController::GetMapPos(int32_t x, int32_t y) const
{
    const auto index = static_cast<size_t>(x + y * MapSizeW());
    return index < listMapPos.size() ? listMapPos[index] : nullptr;
}

void GameplayController::MoveSeatToPos(SeatObjectCtrl& /*seat*/, int32_t /*pos*/) {}

void GameplayController::StopAllSoundHumanRun() {}

Vec3 GameplayController::CellPosition(int32_t /*index*/) const
{
    return Vec3(0);
}

Vec3 GameplayController::QueueSlotPosition(int32_t /*gate*/, int32_t /*slot*/) const
{
    return Vec3(0);
}

Vec3 GameplayController::GateSidePosition(int32_t /*gate*/) const
{
    return Vec3(0);
}

Vec3 GameplayController::CornerPosition(int32_t /*gate*/) const
{
    return Vec3(0);
}

float GameplayController::LaneX(int32_t /*gate*/) const
{
    return 0;
}

Vec3 GameplayController::SeatPosition(const SeatObjectCtrl& /*seat*/, int32_t /*pos*/) const
{
    return Vec3(0);
}

int32_t GameplayController::SeatCell(const SeatObjectCtrl& /*seat*/, int32_t /*slot*/) const
{
    return -1;
}

int32_t GameplayController::SeatSlotAt(const SeatObjectCtrl& /*seat*/, int32_t /*cell*/) const
{
    return -1;
}

int32_t GameplayController::MapSizeW() const
{
    return 0;
}

int32_t GameplayController::MapSizeH() const
{
    return 0;
}

}
