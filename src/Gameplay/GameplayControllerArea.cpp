/*
 * Plays the Area booster, which widens the running board by one column on the left without
 * rebuilding it. IEBoosterAreaTrigger raises mapSizeW first; the helpers that renumber then take
 * the width as the new size and one less as the size the old cell numbers were made with. The cell
 * lists must be rebuilt before gates, fences, seats and guests, which work with the new numbers.
 * The helpers mainly start slides and scale tweens, and once these settle the new pieces are
 * merged into the scenery.
 */
#include "Engine/Render/StaticBatch.h"
#include "Engine/Runtime.h"
#include "Engine/Tween/Tweens.h"
#include "Features/Currency/CurrencyManager.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "Gameplay/Effects/GameplayEffects.h"
#include "Gameplay/Element/CinemaInGameCtrl.h"
#include "Gameplay/Element/FenceObjectCtrl.h"
#include "Gameplay/Element/MapPosCtrl.h"
#include "Gameplay/Element/SeatObjectCtrl.h"
#include "Gameplay/Element/UserObjectCtrl.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/LevelDesign/LevelScreen.h"
#include "Gameplay/Models/LevelCfModel.h"

namespace YmoGames::Mivora::inline Gameplay {

namespace {

// The slides share this one duration, so board, seats, guests and camera arrive together.
constexpr float ShiftTime = 0.25f;
constexpr float SettleTime = 0.5f;
// Half a cell: the board widens by one, so everything on it moves by half a cell to stay centred.
constexpr float HalfCell = 0.5f;
constexpr float FenceEdgeOffset = 0.75f;

// The new column rises row after row, each cell overshooting a little before it settles.
constexpr float CellRiseTime = 0.16f;
constexpr float CellSettleTime = 0.08f;
constexpr float CellRiseStagger = 0.02f;
constexpr float CellOvershoot = 1.12f;

void MoveAlongX(Object& object, float distance, float duration)
{
    MoveLocalTo(object, object.position + Vec3(distance, 0, 0), duration);
}

// The tween keeps a reference to the object, so the object must outlive it. Row 5 waits 0.1 s,
// grows for 0.16 s and shrinks back for 0.08 s, so it stands after 0.34 s.
void RiseIntoPlace(Object& object, float delay)
{
    object.scale = Vec3(0.01f);
    ScaleTo(object, CellOvershoot, CellRiseTime).SetDelay(delay).OnComplete([&object] {
        ScaleTo(object, 1, CellSettleTime);
    });
}

}

// The board gains a column on its left; everything on it moves one column to the right, and the camera eases out.
Routine GameplayController::IEBoosterAreaTrigger()
{
    CurrencyManager::Instance()->ChangeNumbBooster(BoosterIndex::Area, -1, CurrencyUsePos::booster_ingame);
    ChangeBoosterTemp(BoosterIndex::Area, -1);
    _lockAction = true;
    ++_levelConfig->mapSizeW;
    if (CinemaInGameCtrl* cinema = cinemaObj.Get())
        cinema->UpdateObjPos(MapSizeW(), MapSizeH(), ShiftTime);
    const std::vector<MapPosCtrl*> newCells = BoosterAreaUpdateMapPos();
    co_await WaitEndOfFrame();

    BoosterAreaUpdateGatePos();
    co_await WaitEndOfFrame();
    const std::vector<FenceObjectCtrl*> newFences = BoosterAreaUpdateFencePos();
    co_await WaitEndOfFrame();
    BoosterAreaUpdateSeatPos();
    co_await WaitEndOfFrame();
    BoosterAreaUpdateUserPos();
    co_await WaitEndOfFrame();
    BoosterAreaMoveMapToNewPos();
    GameplayEffects::ShowAreaColumn(GetObject(), newCells);
    // Outlasts the 0.25 s slides and the rise of the new cells (row 12 takes 0.48 s), so the
    // pieces are at rest when they are merged.
    co_await WaitSeconds(SettleTime);

    BoosterAreaReBatchingObject(newCells, newFences);
    co_await WaitEndOfFrame();
    GameUIGameplayCtrl::Instance()->UpdateBoosterStatus();
    StartCheckUserMatchSeat();
}

std::vector<MapPosCtrl*> GameplayController::BoosterAreaUpdateMapPos()
{
    LevelCfModel& level = *_levelConfig;
    const int32_t width = level.mapSizeW;
    const int32_t oldWidth = width - 1;
    const int32_t height = level.mapSizeH;
    // The new column alternates its two looks row by row, starting opposite to the old top left
    // cell: if that shows map 0, row 0 gets map 1 and row 1 gets map 0. Read before the list is
    // moved away.
    const bool firstShowsMap0 = !listMapPos.empty() && listMapPos.front()->objMap0.IsActiveSelf();

    const std::vector<MapPosCtrl*> oldCells = std::move(listMapPos);
    listMapPos.clear();
    level.listMapPos.clear();
    std::vector<MapPosCtrl*> newCells;
    for (int32_t row = 0; row < height; ++row) {
        for (int32_t column = 0; column < width; ++column) {
            const int32_t index = row * width + column;
            if (column > 0) {
                // Old cells are kept and only renumbered. Going from width 3 to 4, row 1 column 2
                // becomes number 6 and takes the cell that was number 1 * 3 + 2 - 1 = 4.
                MapPosCtrl& cell = *oldCells[static_cast<size_t>(row * oldWidth + column - 1)];
                cell.configModel.index = index;
                // Gate markers go off on every old cell, because gate cells change with the width;
                // BoosterAreaUpdateGatePos switches the right ones on again.
                cell.objGate0.SetActive(false);
                cell.objGate1.SetActive(false);
                level.listMapPos.push_back(cell.configModel);
                listMapPos.push_back(&cell);
                continue;
            }
            MapPosCtrl& cell = CreateAreaCell(index, row, firstShowsMap0 == (row % 2 == 1));
            level.listMapPos.push_back(cell.configModel);
            listMapPos.push_back(&cell);
            newCells.push_back(&cell);
        }
    }
    level.GenListPosLink(LevelScreenRatio());
    return newCells;
}

// The cell is placed straight at its final spot, under objBoosterArea, which does not slide. With
// 5 columns and 4 rows, x is -2 and z runs from 1.5 down to -1.5; the old left column slides from
// -1.5 to -1 and meets it.
MapPosCtrl& GameplayController::CreateAreaCell(int32_t index, int32_t row, bool showsMap0)
{
    Object& object = Instantiate(_skin.mapPos, objBoosterArea);
    auto& cell = object.Add<MapPosCtrl>();
    cell.configModel = {.index = index, .active = true};
    cell.hasSeat = false;
    cell.objHide.SetActive(false);
    cell.objGate0.SetActive(false);
    cell.objGate1.SetActive(false);
    cell.objMap0.SetActive(showsMap0);
    cell.objMap1.SetActive(!showsMap0);
    const float x = -static_cast<float>(MapSizeW() - 1) / 2;
    const float z = static_cast<float>(MapSizeH() - 1) / 2 - static_cast<float>(row);
    object.SetWorldPosition({x, 0, z});
    RiseIntoPlace(object, CellRiseStagger * static_cast<float>(row));
    return cell;
}

void GameplayController::BoosterAreaUpdateGatePos()
{
    const LevelCfModel& level = *_levelConfig;
    PlaceCovers();
    ScaleTo(objPlane, objPlane.scale + Vec3(1, 0, 0), ShiftTime);

    for (int32_t gate = 0; gate < GateCount; ++gate) {
        listGateIndex[static_cast<size_t>(gate)] = level.GateCell(gate);
        if (listUserInGate[static_cast<size_t>(gate)].empty())
            continue;
        MapPosCtrl& cell = *listMapPos[static_cast<size_t>(listGateIndex[static_cast<size_t>(gate)])];
        const bool isLeft = level.IsLeftGate(gate);
        Object& marker = isLeft ? cell.objGate0 : cell.objGate1;
        // The extra marker needs only the sign of listGateExIndex, so it does not matter that the
        // cell number in it still belongs to the old width.
        marker.SetActive(true);
        (isLeft ? cell.objGateEx0 : cell.objGateEx1).SetActive(listGateExIndex[static_cast<size_t>(gate)] >= 0);
        Object& end = isLeft ? cell.objGate0End : cell.objGate1End;
        // The end piece lines up in z with the top row for a left gate and the bottom row for a
        // right one.
        const MapPosCtrl& target = isLeft ? *listMapPos.front() : *listMapPos.back();
        Vec3 endPosition = end.WorldPosition();
        endPosition.z = target.GetObject().WorldPosition().z;
        end.SetWorldPosition(endPosition);
    }
}

std::vector<FenceObjectCtrl*> GameplayController::BoosterAreaUpdateFencePos()
{
    // With 5 columns and 4 rows this is cell 15, so the new column is fenced above cell 0 and
    // below cell 15.
    const int32_t lastRowFirst = MapSizeW() * (MapSizeH() - 1);
    const Vec3 topCell = CellPosition(0);
    const Vec3 bottomCell = CellPosition(lastRowFirst);
    std::vector<FenceObjectCtrl*> newFences;
    for (const Vec3 at : {topCell + Vec3(0, 0, FenceEdgeOffset), bottomCell - Vec3(0, 0, FenceEdgeOffset)}) {
        Object& object = Instantiate(_skin.fence, objBoosterArea);
        object.SetWorldPosition(at);
        object.rotation = {0, 90, 0};
        auto& fence = object.Add<FenceObjectCtrl>();
        fence.Init();
        _listFenceObj.push_back(&fence);
        newFences.push_back(&fence);
        RiseIntoPlace(object, 0);
    }
    if (const auto right = listFenceExObj.find(1); right != listFenceExObj.end())
        MoveAlongX(right->second->GetObject(), HalfCell, ShiftTime);
    if (const auto left = listFenceExObj.find(2); left != listFenceExObj.end())
        MoveAlongX(left->second->GetObject(), -HalfCell, ShiftTime);
    return newFences;
}

void GameplayController::BoosterAreaUpdateSeatPos()
{
    const int32_t width = MapSizeW();
    const int32_t oldWidth = width - 1;
    for (SeatObjectCtrl* seat : listSeatObj) {
        // The position still counts in the old width: 7 on a board 4 wide is row 1, column 3, and
        // becomes 1 * 5 + 3 + 1 = 9 on the wider one.
        const int32_t row = seat->dataModel.pos / oldWidth;
        const int32_t column = seat->dataModel.pos % oldWidth;
        seat->dataModel.pos = row * width + column + 1;
        MoveTo(seat->GetObject(), SeatPosition(*seat, seat->dataModel.pos), ShiftTime);
    }
}

void GameplayController::BoosterAreaUpdateUserPos()
{
    const int32_t width = MapSizeW();
    const int32_t oldWidth = width - 1;
    for (UserObjectCtrl* user : listUserObj) {
        // A guest with a position of 0 or more holds a cell number and is only renumbered here.
        // The others stand outside the board and move outwards with their gate's side.
        if (user->dataModel.pos >= 0) {
            const int32_t row = user->dataModel.pos / oldWidth;
            const int32_t column = user->dataModel.pos % oldWidth;
            user->dataModel.pos = row * width + column + 1;
            continue;
        }
        const bool isLeft = _levelConfig->IsLeftGate(user->configModel.gate);
        MoveAlongX(user->GetObject(), isLeft ? -HalfCell : HalfCell, ShiftTime);
    }
    for (int32_t gate = 0; gate < GateCount; ++gate) {
        // A second gate cell lies one row up for a left gate and one row down for a right one:
        // with width 5, gate cell 10 gives 5 or 15. A negative entry means there is none and stays
        // as it is.
        int32_t& second = listGateExIndex[static_cast<size_t>(gate)];
        if (second >= 0)
            second = listGateIndex[static_cast<size_t>(gate)] + (_levelConfig->IsLeftGate(gate) ? -width : width);
    }
}

void GameplayController::BoosterAreaMoveMapToNewPos()
{
    MoveAlongX(mapPosArea, HalfCell, ShiftTime);
    MoveAlongX(objVendorRightArea, HalfCell, ShiftTime);
    MoveAlongX(objVendorLeftArea, -HalfCell, ShiftTime);
    // The wider board is framed as a new one would be, and the camera eases out to that view.
    Object& camera = mainCamera.GetObject();
    // PlaceCamera leaves the new view in the camera's position and in camSizeRef.position.x. Those
    // are read as targets, then the old values are put back so the tweens can start from them.
    const Vec3 fromPosition = camera.position;
    const float fromSize = mainCamera.orthographicSize;
    PlaceCamera(ShiftTime);
    const Vec3 toPosition = camera.position;
    const float toSize = camSizeRef.position.x;
    camera.position = fromPosition;
    mainCamera.orthographicSize = fromSize;
    camSizeRef.position.x = fromSize;
    MoveLocalTo(camera, toPosition, ShiftTime);
    MoveLocalTo(camSizeRef, {toSize, 0, 0}, ShiftTime).OnUpdate([this] {
        mainCamera.orthographicSize = camSizeRef.position.x;
    });
    GameUIGameplayCtrl::Instance()->UpdateBoosterStatus();
}

// The new pieces join the still scenery of the right side, in place, and every group is merged again.
void GameplayController::BoosterAreaReBatchingObject(const std::vector<MapPosCtrl*>& newCells,
                                                     const std::vector<FenceObjectCtrl*>& newFences)
{
    // The world position is set again after the change of parent, so the piece stays where it is.
    // Under objVendorRightArea it will slide half a cell to the right on a further use, as the
    // older cells do.
    const auto adopt = [this](Object& object) {
        const Vec3 world = object.WorldPosition();
        object.SetParent(objVendorRightArea);
        object.SetWorldPosition(world);
    };
    for (MapPosCtrl* cell : newCells)
        adopt(cell->GetObject());
    for (FenceObjectCtrl* fence : newFences)
        adopt(fence->GetObject());
    for (Object* group : {&mapPosArea, &objVendorLeftArea, &objVendorRightArea, &objBoosterArea})
        StaticBatch::Combine(*group);
}

}
