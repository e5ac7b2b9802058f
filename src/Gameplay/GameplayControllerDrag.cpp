/*
 * Lets the player lift a block of seats, slide it over the free floor and drop it on a cell.
 * HandleInput turns a press into a lift and the next press or release into a drop; in between, the
 * hold step sweeps _dragBox towards the finger and DrawLiftedSeat shows the result. The box is
 * measured in cells from the far left corner, with rows growing towards -z. While a block is
 * lifted its own cells count as free, and the drop marks cells as taken again before it starts the
 * check for matching people.
 */
#include "BaseGame/Device/DeviceManager.h"
#include "Engine/Render/BoxCollider.h"
#include "Engine/Runtime.h"
#include "Engine/Tween/Tweens.h"
#include "GameUI/PopupController.h"
#include "Gameplay/Element/MapPosCtrl.h"
#include "Gameplay/Element/SeatObjectCtrl.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/Rules/DropCell.h"
#include "Gameplay/Rules/SeatCells.h"
#include "Tutorial/TutPlayLevel1Ctrl.h"
#include "Tutorial/TutorialController.h"

#include <limits>

namespace YmoGames::Mivora::inline Gameplay {

namespace {

constexpr float SettleTime = 0.08f;
// A seat as a finger sees it: the cushion over the whole cell, and a back along one side.
constexpr float CushionHeight = 0.45f;
// Measured from the floor like the cushion, so the back shows 0.3 above it.
constexpr float BackHeight = 0.75f;
constexpr float BackDepth = 0.3f;

// How far along the ray it enters the box, if it does.
std::optional<float> RayHitsBox(const Ray& ray, Vec3 low, Vec3 high)
{
    // Starting at 0 leaves out a box that lies wholly behind the origin, and gives distance 0 when
    // the ray starts inside.
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray running along the slab never crosses its sides, so there is nothing to divide by:
        // it misses if it starts outside, and otherwise this axis sets no limit.
        if (std::abs(ray.direction[axis]) < 1e-6f) {
            if (ray.origin[axis] < low[axis] || ray.origin[axis] > high[axis])
                return std::nullopt;
            continue;
        }
        float near = (low[axis] - ray.origin[axis]) / ray.direction[axis];
        float far = (high[axis] - ray.origin[axis]) / ray.direction[axis];
        // A ray that runs towards the negative side meets the high face first.
        if (near > far)
            std::swap(near, far);
        // The ray is in the box only while it is inside all three slabs. Spans 2 to 5 and 4 to 7
        // overlap from 4, a hit; 2 to 5 and 6 to 7 do not, a miss.
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

}

bool GameplayController::IsReadyForMove() const
{
    // With no popup controller, no popup is taken to be open.
    const auto* popups = PopupController::Instance();
    return _gameplayRunning && !_freezeTimeWin && !_onTriggerBoosterPre && !_lockAction
        && !(popups && popups->HasPopupActive());
}

void GameplayController::HandleInput()
{
    if (!IsReadyForMove())
        return;
    const Pointer& pointer = GetRuntime().input.GetPointer();
    // This returns even after a drop, so the press that drops one block cannot also lift another.
    if (_seatSelectedIndex >= 0) {
        // A release drops the block, and so does a press.
        if (pointer.wentUp || pointer.wentDown)
            HandleMoveSeatActionMouseUp();
        return;
    }
    if (!pointer.wentDown)
        return;
    // A lesson that covers the board with its card keeps the press for itself.
    if (const TutorialController* tutorials = TutorialController::Instance();
        tutorials && tutorials->CoversBoardAt(pointer.position))
        return;
    // With the jump booster on and a person chosen, the press goes to the booster instead of
    // lifting a block.
    if (_onTriggerBoosterJump && _userObjBoosterJump)
        HandleTriggerBoosterJump(pointer.position);
    else
        HandleMoveSeatActionMouseDown(pointer.position);
}

// Seats stand up from the floor and, seen from above, hide part of the cell behind them: a press on a seat, or on a
// guest sitting in it, finds the seat's own cell, and only a press on bare floor the cell under it.
MapPosCtrl* GameplayController::GetMapPosAtPosition(Vec2 screenPos) const
{
    const Ray ray = mainCamera.ScreenPointToRay(screenPos);
    if (MapPosCtrl* seatCell = SeatCellOnRay(ray))
        return seatCell;
    const auto hit = Raycast(GetObject(), ray, "MapPos");
    // The collider that was hit may belong to a child of the cell, so the search climbs until it
    // meets one.
    for (Object* object = hit ? &hit->object : nullptr; object; object = object->Parent()) {
        if (auto* cell = object->Get<MapPosCtrl>())
            return cell;
    }
    return nullptr;
}

// Tests the boxes of every placed seat and keeps the nearest hit, so a seat in front wins over one
// it hides. The lifted block is left out.
MapPosCtrl* GameplayController::SeatCellOnRay(const Ray& ray) const
{
    float nearest = std::numeric_limits<float>::max();
    MapPosCtrl* found = nullptr;
    for (const SeatObjectCtrl* seat : listSeatObj) {
        if (seat->dataModel.pos < 0 || seat->IsSelected())
            continue;
        // The back stands on the side away from where the seat faces: a turn of 0 faces +z.
        const float turn = glm::radians(90.f * static_cast<float>(seat->configModel.direct));
        // 0.5 less half the back's depth is 0.35, which sets its outer face flush with the cell's
        // edge. A direct of 1 is a quarter turn facing +x, so the back goes to x = -0.35.
        const Vec3 toBack = -Vec3(std::sin(turn), 0, std::cos(turn)) * (0.5f - BackDepth / 2);
        for (const int32_t cell : SeatCells(seat->configModel, seat->dataModel.pos, MapSizeW())) {
            const Vec3 center = listMapPos[static_cast<size_t>(cell)]->GetObject().WorldPosition();
            const Vec3 back = center + toBack;
            // Sine and cosine leave tiny remainders, so the larger part decides which way the back
            // is thin, not a test for zero.
            const Vec3 backSize =
                std::abs(toBack.x) > std::abs(toBack.z) ? Vec3(BackDepth, 0, 1) : Vec3(1, 0, BackDepth);
            const std::optional<float> hits[] = {
                RayHitsBox(ray, center - Vec3(0.5f, 0, 0.5f), center + Vec3(0.5f, CushionHeight, 0.5f)),
                RayHitsBox(ray, back - backSize / 2.f, back + backSize / 2.f + Vec3(0, BackHeight, 0)),
            };
            for (const auto& distance : hits) {
                if (distance && *distance < nearest) {
                    nearest = *distance;
                    found = listMapPos[static_cast<size_t>(cell)];
                }
            }
        }
    }
    return found;
}

// Finds the seat that covers a cell by counting from the seat's first cell along its run. With
// width 6, a block of 3 at cell 8 running across holds 8 to 10; cell 10 has offset 2 and matches,
// cell 11 has 3 and does not.
SeatObjectCtrl* GameplayController::GetSeatAtPos(int32_t mapPosIndex) const
{
    const int32_t width = MapSizeW();
    if (width <= 0 || mapPosIndex < 0)
        return nullptr;
    const int32_t column = mapPosIndex % width;
    const int32_t row = mapPosIndex / width;
    for (SeatObjectCtrl* seat : listSeatObj) {
        const int32_t pos = seat->dataModel.pos;
        if (pos < 0)
            continue;
        const int32_t offset = seat->configModel.RunsDownRows() ? row - pos / width : column - pos % width;
        // The row or column must match too, or a block could claim cells in a neighbouring line.
        const bool inLine = seat->configModel.RunsDownRows() ? column == pos % width : row == pos / width;
        if (inLine && offset >= 0 && offset < seat->configModel.sizeW)
            return seat;
    }
    return nullptr;
}

void GameplayController::HandleMoveSeatActionMouseDown(Vec2 screenPos)
{
    const MapPosCtrl* cell = GetMapPosAtPosition(screenPos);
    if (!cell || !cell->hasSeat)
        return;
    SeatObjectCtrl* seat = GetSeatAtPos(cell->configModel.index);
    if (!seat || seat->OnAction() || !seat->IsMovable())
        return;
    // The first level's hand shows one seat, and only that one moves while it does.
    if (const TutPlayLevel1Ctrl* hand = TutPlayLevel1Ctrl::Instance();
        hand && seat->configModel.index != hand->seatMoveIndex)
        return;

    DeviceManager::Instance()->PlaySound(AudioId::GetChair);
    DeviceManager::Instance()->TriggerMediumVibrate();
    _seatSelectedIndex = seat->dataModel.index;
    // Freed while the block is in the air, so that it neither blocks its own sweep nor its drop
    // back where it came from.
    for (const int32_t covered : SeatCells(seat->configModel, seat->dataModel.pos, MapSizeW()))
        listMapPos[static_cast<size_t>(covered)]->hasSeat = false;
    seat->SetSelected(true);

    const int32_t width = MapSizeW();
    const bool downRows = seat->configModel.RunsDownRows();
    const auto length = static_cast<float>(seat->configModel.sizeW);
    // One cell across and as long as the block: 3 seats running down rows give a box of 1 by 3.
    _dragBox.size = downRows ? Vec2(1, length) : Vec2(length, 1);
    const int32_t pos = seat->dataModel.pos;
    const int32_t row = pos / width;
    _dragBox.corner = {static_cast<float>(pos % width), static_cast<float>(row)};
    // The block keeps the place where the finger took it.
    _dragGrab = _dragBox.corner - FingerOnBoard(screenPos).value_or(_dragBox.corner);
    // Both ends start equal, so the first drawing does not glide in from where the last drag
    // ended.
    _dragPrevious = _dragCurrent = _dragBox.corner;
}

void GameplayController::HandleMoveSeatActionMouseHold(Vec2 screenPos)
{
    const std::optional<Vec2> finger = FingerOnBoard(screenPos);
    if (!finger)
        return;
    const DragGrid grid{.columns = MapSizeW(), .rows = MapSizeH(), .isBlocked = [this](int32_t column, int32_t row) {
                            return listMapPos[static_cast<size_t>(column + row * MapSizeW())]->hasSeat;
                        }};
    // The box is swept from its present place rather than set under the finger, so taken cells on
    // the way can stop it.
    _dragBox = SweepDrag(grid, _dragBox, *finger + _dragGrab);
    _dragPrevious = _dragCurrent;
    _dragCurrent = _dragBox.corner;
}

// Where the finger points on the board's floor, in cells from the far left corner.
std::optional<Vec2> GameplayController::FingerOnBoard(Vec2 screenPos) const
{
    const Ray ray = mainCamera.ScreenPointToRay(screenPos);
    // A ray almost level with the floor has no usable crossing, and dividing by its slope would
    // blow up.
    if (std::abs(ray.direction.y) < 1e-4f)
        return std::nullopt;
    // The floor is y = 0: from a height of 10 with a slope of -0.5 it is met at distance 20. A
    // negative distance lies behind the camera.
    const float distance = -ray.origin.y / ray.direction.y;
    if (distance < 0)
        return std::nullopt;
    const Vec3 ground = ray.origin + ray.direction * distance - BoardOrigin();
    // On a board 6 by 8 the floor point (-3, 4) becomes (0, 0) and the centre becomes (3, 4).
    return Vec2(ground.x + static_cast<float>(MapSizeW()) / 2, static_cast<float>(MapSizeH()) / 2 - ground.z);
}

// The way back from FingerOnBoard, but for the middle of the box: a box 2 by 1 in the corner of a
// 6 by 8 board has its centre at x = -2, z = 3.5 from the board's origin.
Vec3 GameplayController::BoxToWorld(Vec2 corner) const
{
    const Vec2 center = corner + _dragBox.size / 2.f;
    return BoardOrigin()
         + Vec3(center.x - static_cast<float>(MapSizeW()) / 2, 0, static_cast<float>(MapSizeH()) / 2 - center.y);
}

// Between two fixed steps the block is drawn where it would be at that moment, so that it glides at any frame rate.
void GameplayController::DrawLiftedSeat()
{
    if (_seatSelectedIndex < 0 || _seatSelectedIndex >= static_cast<int32_t>(listSeatObj.size()))
        return;
    const auto& clock = GetRuntime().clock;
    // The backlog is the part of a fixed step that has not been run yet. At half a step, a block
    // going from column 2 to 3 is drawn at 2.5.
    const float share = std::clamp(static_cast<float>(clock.fixedBacklog / FrameClock::FixedStep), 0.f, 1.f);
    listSeatObj[static_cast<size_t>(_seatSelectedIndex)]->GetObject().SetWorldPosition(
        BoxToWorld(glm::mix(_dragPrevious, _dragCurrent, share)));
}

// IETimeOut calls this too, to put down a block still held when the time runs out.
void GameplayController::HandleMoveSeatActionMouseUp()
{
    if (_seatSelectedIndex < 0 || _seatSelectedIndex >= static_cast<int32_t>(listSeatObj.size()))
        return;
    SeatObjectCtrl& seat = *listSeatObj[static_cast<size_t>(_seatSelectedIndex)];
    const int32_t old = seat.dataModel.pos;
    // The held block's own cells were freed at the lift, so this shows only what the other seats
    // take up.
    std::vector<bool> covered;
    covered.reserve(listMapPos.size());
    for (const MapPosCtrl* cell : listMapPos)
        covered.push_back(cell->hasSeat);
    const Vec3 center = BoxToWorld(_dragBox.corner) - BoardOrigin();
    const int32_t pos = FindDropCell(*_levelConfig, seat.configModel,
                                     FirstSeatPoint(seat.configModel, {center.x, center.z}), covered, old);
    // A block that lands where it was does not start the clock; the first real move does, since
    // CountTick waits for this flag.
    if (pos != old) {
        _userIsStartGame = true;
        if (TutPlayLevel1Ctrl* hand = TutPlayLevel1Ctrl::Instance())
            hand->Close();
    }

    // MoveSeatToPos sets the seat at its resting place at once. That place is read, the seat is
    // put back where it was drawn, and the tween covers the gap; the board's data is already
    // final.
    const Vec3 drawnAt = seat.GetObject().position;
    MoveSeatToPos(seat, pos);
    const Vec3 restAt = seat.GetObject().position;
    seat.GetObject().position = drawnAt;
    KillTweens(seat.GetObject());
    MoveLocalTo(seat.GetObject(), restAt, SettleTime);

    DeviceManager::Instance()->PlaySound(AudioId::SetChair);
    DeviceManager::Instance()->TriggerMediumVibrate();
    _seatSelectedIndex = -1;
    // The check runs even if the block fell back on its old cell.
    StartCheckUserMatchSeat();
}

}
