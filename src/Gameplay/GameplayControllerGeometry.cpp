#include "Gameplay/Element/MapPosCtrl.h"
#include "Gameplay/Element/SeatObjectCtrl.h"
#include "Gameplay/GameplayController.h"

#include <cmath>

// Where things stand. The board is centred on the origin, one unit to a cell, row 0 farthest from the player; the
// queues wait in lanes one and a half units outside the left and right edges.
namespace YmoGames::Mivora::inline Gameplay {

namespace {

constexpr float LaneOffset = 1.5f;

}

int32_t GameplayController::MapSizeW() const
{
    return _levelConfig ? _levelConfig->mapSizeW : 0;
}

int32_t GameplayController::MapSizeH() const
{
    return _levelConfig ? _levelConfig->mapSizeH : 0;
}

bool GameplayController::IsLeftGate(int32_t gate)
{
    return gate % 2 == 0;
}

int32_t GameplayController::GateRow(int32_t gate) const
{
    return _levelConfig->GateRow(gate);
}

Vec3 GameplayController::CellPosition(int32_t index) const
{
    const int32_t width = MapSizeW();
    const int32_t column = index % width;
    const int32_t row = index / width;
    return {static_cast<float>(column) - static_cast<float>(width - 1) / 2, 0,
            static_cast<float>(MapSizeH() - 1) / 2 - static_cast<float>(row)};
}

float GameplayController::LaneX(int32_t gate) const
{
    const float edge = static_cast<float>(MapSizeW() - 1) / 2 + LaneOffset;
    return IsLeftGate(gate) ? -edge : edge;
}

Vec3 GameplayController::CornerPosition(int32_t gate) const
{
    const float far = static_cast<float>(MapSizeH() - 1) / 2;
    return {LaneX(gate), 0, IsLeftGate(gate) ? far : -far};
}

Vec3 GameplayController::GateSidePosition(int32_t gate) const
{
    return {LaneX(gate), 0, CellPosition(listGateIndex[gate]).z};
}

// Left queues run up their lane toward row 0 and then turn outward along the far edge; right queues run down toward
// the last row and turn outward along the near edge.
bool GameplayController::IsInLane(int32_t gate, int32_t slot) const
{
    const int32_t row = GateRow(gate);
    return IsLeftGate(gate) ? slot <= row : slot <= MapSizeH() - 1 - row;
}

Vec3 GameplayController::QueueSlotPosition(int32_t gate, int32_t slot) const
{
    const Vec3 side = GateSidePosition(gate);
    const auto m = static_cast<float>(slot);
    if (IsInLane(gate, slot))
        return side + Vec3(0, 0, IsLeftGate(gate) ? m : -m);
    const Vec3 corner = CornerPosition(gate);
    const int32_t row = GateRow(gate);
    const auto beyond = static_cast<float>(IsLeftGate(gate) ? slot - row : slot - (MapSizeH() - 1 - row));
    return corner + Vec3(IsLeftGate(gate) ? -beyond : beyond, 0, 0);
}

int32_t GameplayController::SeatCell(const SeatObjectCtrl& seat, int32_t slot) const
{
    return seat.dataModel.pos + slot * (seat.configModel.RunsDownRows() ? MapSizeW() : 1);
}

int32_t GameplayController::SeatSlotAt(const SeatObjectCtrl& seat, int32_t cell) const
{
    const int32_t offset = cell - seat.dataModel.pos;
    return seat.configModel.RunsDownRows() ? offset / MapSizeW() : offset;
}

Vec3 GameplayController::SeatPosition(const SeatObjectCtrl& seat, int32_t pos) const
{
    const float half = static_cast<float>(seat.configModel.sizeW - 1) / 2;
    return CellPosition(pos) + (seat.configModel.RunsDownRows() ? Vec3(0, 0, -half) : Vec3(half, 0, 0));
}

// Facing +z is a turn of 0, facing +x a turn of 90 degrees. A point at the object's own place keeps its facing.
void GameplayController::FaceTowards(Object& object, Vec3 worldPoint)
{
    const Vec3 delta = worldPoint - object.WorldPosition();
    if (std::abs(delta.x) < 1e-3f && std::abs(delta.z) < 1e-3f)
        return;
    object.rotation.y = glm::degrees(std::atan2(delta.x, delta.z));
}

}
