/*
 * Clears the level's board and builds its objects from the level configuration and the equipped
 * skin. The loaders lean on one another: the cells come first, since seats, queues and fences look
 * them up in listMapPos by cell index. The people come next, because LoadUserObj opens the gates
 * whose queues hold somebody, and the fences, cashiers and lanes depend on that. MergeBoard
 * belongs after the pieces it combines are in place. ResetBoard takes the board down and puts the
 * state shared with the drag, countdown and ending code back to its starting values.
 */
#include "BaseGame/Device/DeviceManager.h"
#include "Engine/Render/StaticBatch.h"
#include "Engine/Runtime.h"
#include "Engine/Tween/Tweens.h"
#include "Features/Currency/CurrencyManager.h"
#include "Features/Skins/SkinManager.h"
#include "GameUI/DropItemController.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "Gameplay/Element/CinemaInGameCtrl.h"
#include "Gameplay/Element/FenceObjectCtrl.h"
#include "Gameplay/Element/MapPosCtrl.h"
#include "Gameplay/Element/SeatObjectCtrl.h"
#include "Gameplay/Element/UserObjectCtrl.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/GameplayManager.h"
#include "Gameplay/Rules/SeatCells.h"

namespace YmoGames::Mivora::inline Gameplay {

namespace {

// Measured from the centre of an edge cell: the fence stands at 0.75 and the lane at 1.5, so the
// queue runs outside the fence.
constexpr float LaneOffset = 1.5f;
constexpr float FenceOffset = 0.75f;
constexpr float PlaneMargin = 0.6f;

// Destroys the objects of the list, or those of its components, and empties it.
template<typename T>
void DestroyAll(std::vector<T*>& list)
{
    // Null entries are passed over, since the cashier list keeps one for a gate without a queue.
    for (T* item : list) {
        if constexpr (std::same_as<T, Object>) {
            if (item)
                item->Destroy();
        } else if (item) {
            item->GetObject().Destroy();
        }
    }
    list.clear();
}

}

// Leaving the level while its board is still being built ends the build too.
void GameplayController::ClearMap()
{
    // ResetBoard leaves the build count and flag alone, so a board can also be cleared without
    // ending a build.
    ++_buildCount;
    _isBuilding = false;
    ResetBoard();
}

void GameplayController::ResetBoard()
{
    // -1 means that no block is held; HandleInput and DrawLiftedSeat both test for it.
    _seatSelectedIndex = -1;
    _gameplayRunning = false;
    _freezeTimeWin = false;
    _usedAddedTime = false;
    _userIsStartGame = false;
    _freeTimeBooster = 0;
    _onTriggerBoosterJump = false;
    // IsReadyForMove refuses input for as long as this is set.
    _lockAction = true;
    _userObjBoosterJump = {};
    _matchingRuns = 0;

    // Whatever the old board still had going ends with it: its routines, and the tickets that would land on the next.
    _boardLife = std::make_unique<Tracked>();
    StopAllSoundHumanRun();
    // A tween still running on one of these would go on moving it after the areas are set back to
    // zero below.
    for (Object* area : {&mapPosArea, &objVendorLeftArea, &objVendorRightArea, &camSizeRef})
        KillTweens(*area);

    listGateExIndex = {-1, -1, -1, -1};
    listFenceExObj.clear();

    // Boosters still flying to their buttons are paid first, so that the copy holds them.
    if (auto* drops = DropItemController::Instance())
        drops->PayAll();
    // Each booster starts the level with nothing used and a working copy of the number the player
    // owns.
    for (size_t i = 0; i < BoosterCount; ++i) {
        _dictBoosterUseADs[i] = 0;
        _dictNumbBoosterTemp[i] = CurrencyManager::Instance()->GetNumbBooster(static_cast<BoosterIndex>(i));
        _dictNumbBoosterUsed[i] = 0;
    }

    if (cinemaObj)
        cinemaObj->GetObject().Destroy();
    cinemaObj = {};
    DestroyAll(_listFenceObj);
    DestroyAll(_listCashierObj);
    DestroyAll(listMapPos);
    for (auto& tiles : listWayObj)
        DestroyAll(tiles);
    // Seats and people are made directly under the controller's object, so they are destroyed
    // through their own lists.
    DestroyAll(listSeatObj);
    // The queues stay four; every person of the level is in one of them.
    for (auto& queue : listUserInGate)
        DestroyAll(queue);

    listGateIndex = {-1, -1, -1, -1};
    listNextUserInGateIndex = {0, 0, 0, 0};
    // The head lights are hidden rather than destroyed, because their list is kept for the next
    // board.
    for (Object* light : _headLights)
        light->SetActive(false);
    // The people were destroyed through their queues just above; this list points at the same ones
    // and is only emptied.
    listUserObj.clear();
    _listUserMoving.clear();

    objPlane.SetActive(false);
    // Without a board nothing of the world is drawn.
    mainCamera.SetVisible(false);
    for (Object* area : {&mapPosArea, &objVendorLeftArea, &objVendorRightArea})
        area->position = Vec3(0);

    // The display may be absent when the board is cleared, so its frost and booster lights are
    // touched only if it exists.
    if (auto* display = GameUIGameplayCtrl::Instance()) {
        for (Widget* frost : {&display->imgFreezeTimeBack, &display->imgFreezeTimeFront})
            frost->SetVisible(false);
        display->imgFreezeTimeBackOfIcon.SetActive(false);
        display->imgFreezeTimeFrontOfIcon.SetActive(false);
        display->imgBoosterTimeCooldown.SetVisible(false);
        display->objBtJumpHighLightActive.SetVisible(false);
        display->objBtJumpHighLightActive.alpha = 0;
        display->objBtJumpEffectActive.SetActive(false);
    }
}

// Copies the template names of the equipped skins into _skin, which the loaders read. Without a
// skin manager _skin keeps what it held before.
void GameplayController::LoadSkin()
{
    const auto* skins = SkinManager::Instance();
    if (!skins)
        return;
    cinemaSkin = &skins->EquippedCinema();
    chairSkin = &skins->EquippedChair();
    groundSkin = &skins->EquippedGround();
    humanSkin = &skins->EquippedHuman();
    _skin.cinema = cinemaSkin->cinema;
    _skin.mapPos = groundSkin->mapPos;
    _skin.fence = groundSkin->fence;
    _skin.cashier = groundSkin->cashier;
    _skin.way = groundSkin->way;
    _skin.plane = groundSkin->plane;
    _skin.conner = {groundSkin->conner0, groundSkin->conner1, groundSkin->conner2, groundSkin->conner3};
    _skin.deco = {groundSkin->deco0, groundSkin->deco1, groundSkin->deco2};
    _skin.person = humanSkin->userPrefab;
    _skin.chair = *chairSkin;
}

// The corners, plane and decorations are made as children of the cinema, which is why ResetBoard
// destroys only the cinema's object for them.
void GameplayController::LoadCinema()
{
    mainCamera.SetVisible(true);
    Object& cinema = Instantiate(_skin.cinema, GetObject());
    auto& ctrl = cinema.Add<CinemaInGameCtrl>();
    cinemaObj = ctrl;
    const auto piece = [&](const std::string& name) -> Object& { return Instantiate(name, cinema); };
    Object& conner0 = piece(_skin.conner[0]);
    Object& conner1 = piece(_skin.conner[1]);
    Object& conner2 = piece(_skin.conner[2]);
    Object& conner3 = piece(_skin.conner[3]);
    Object& plane = piece(_skin.plane);
    Object& deco0 = piece(_skin.deco[0]);
    Object& deco1 = piece(_skin.deco[1]);
    Object& deco2 = piece(_skin.deco[2]);
    ctrl.SetGroundObject(conner0, conner1, conner2, conner3, plane, deco0, deco1, deco2);
    ctrl.UpdateObjPos(MapSizeW(), MapSizeH(), 0);
    // The win effects wait switched off until the ending code turns them on.
    for (Object* effect : {&ctrl.vfxWin1, &ctrl.vfxWin2, &ctrl.vfxWinSubLevel})
        effect->SetActive(false);
}

// Cells are appended in the order of the configuration, while other methods use a cell's index as
// its place in listMapPos, so the configuration must list them by rising index from 0.
void GameplayController::LoadMapPos()
{
    const int32_t width = MapSizeW();
    for (const MapPosCfModel& config : _levelConfig->listMapPos) {
        Object& object = Instantiate(_skin.mapPos, mapPosArea);
        auto& cell = object.Add<MapPosCtrl>();
        cell.configModel = config;
        cell.objHide.SetActive(!config.active);
        // Column plus row gives the chequered floor: on a board 6 wide, cell 8 is column 2, row 1,
        // and the sum 3 is odd, so objMap1 shows.
        const bool even = (config.index % width + config.index / width) % 2 == 0;
        cell.objMap0.SetActive(even);
        cell.objMap1.SetActive(!even);
        // Both gates start closed; LoadUserObj opens the one that is needed.
        cell.objGate0.SetActive(false);
        cell.objGate1.SetActive(false);
        cell.hasSeat = false;
        object.position = CellPosition(config.index);
        listMapPos.push_back(&cell);
    }
    objPlane.SetActive(true);
    // The plane reaches a little past the cells: a board 6 wide gives a scale of 6.6.
    objPlane.scale = {static_cast<float>(width) + PlaneMargin, 1, static_cast<float>(MapSizeH()) + PlaneMargin};
    PlaceCovers();
    for (int32_t gate = 0; gate < GateCount; ++gate)
        listGateIndex[gate] = _levelConfig->GateCell(gate);
}

// Each cover is centred one unit beyond half the board's size: at width 6 the two side covers sit
// at x = -4 and x = 4.
void GameplayController::PlaceCovers()
{
    const auto width = static_cast<float>(MapSizeW());
    const auto height = static_cast<float>(MapSizeH());
    coverPosZ1.position = {0, 0, (height + 2) / 2};
    coverPosZ2.position = {0, 0, -(height + 2) / 2};
    coverPosX1.position = {-(width + 2) / 2, 0, 0};
    coverPosX2.position = {(width + 2) / 2, 0, 0};
}

// HandleMoveSeatActionMouseDown stores a seat's dataModel.index and later uses it as a place in
// listSeatObj, so the order of this list has to agree with those indices.
void GameplayController::LoadSeatObj()
{
    for (const SeatObjectCfModel& config : _levelConfig->listSeatObject) {
        Object& object = Instantiate(_skin.chair.GetSeatObjectPrefab(config.sizeW, config.type), GetObject());
        auto& seat = object.Add<SeatObjectCtrl>();
        seat.Init(config, *_palette);
        // Marks the covered cells as taken as well as placing the seat, so the cells must already
        // be loaded.
        MoveSeatToPos(seat, _levelConfig->CellOf(config.posX, config.posY));
        listSeatObj.push_back(&seat);
    }
}

// Each person goes into two lists: listUserObj, where seats find their guests by index, and the
// queue of the person's gate, which keeps the order of the configuration.
void GameplayController::LoadUserObj()
{
    for (const UserObjectCfModel& config : _levelConfig->listUserObject) {
        Object& object = Instantiate(_skin.person, GetObject());
        auto& user = object.Add<UserObjectCtrl>();
        user.Init(config, *_palette);
        listUserObj.push_back(&user);
        listUserInGate[static_cast<size_t>(config.gate)].push_back(&user);
    }
    // Queues are placed once all of them are filled, since a queue is laid out from its head as a
    // whole.
    for (int32_t gate = 0; gate < GateCount; ++gate)
        PlaceQueue(gate);
    ShowHeadLights();
    // A gate with an empty queue stays closed, and LoadFenceObj then puts a fence across it.
    for (int32_t gate = 0; gate < GateCount; ++gate) {
        if (listUserInGate[gate].empty())
            continue;
        // A gate with people must have a valid cell here, as its index is used without a check.
        MapPosCtrl& cell = *listMapPos[static_cast<size_t>(listGateIndex[gate])];
        (IsLeftGate(gate) ? cell.objGate0 : cell.objGate1).SetActive(true);
        cell.objGateEx0.SetActive(false);
        cell.objGateEx1.SetActive(false);
        cell.objGate0End.SetWorldPosition(listMapPos.front()->GetObject().WorldPosition());
        cell.objGate1End.SetWorldPosition(listMapPos.back()->GetObject().WorldPosition());
    }
}

// The head faces its gate, the lane faces the person ahead, and the turned part of the queue faces the corner.
void GameplayController::PlaceQueue(int32_t gate)
{
    const auto& queue = listUserInGate[gate];
    // People before the head have already left the queue, so m counts places from the head: with 5
    // people and the head at 2, persons 2, 3 and 4 take places 0, 1 and 2.
    const int32_t head = listNextUserInGateIndex[gate];
    const Vec3 cell0 = listMapPos.empty() ? Vec3(0) : listMapPos.front()->GetObject().rotation;
    for (auto m = 0; head + m < static_cast<int32_t>(queue.size()); ++m) {
        UserObjectCtrl& user = *queue[static_cast<size_t>(head + m)];
        Object& object = user.GetObject();
        object.position = QueueSlotPosition(gate, m);
        // The corner is the fallback, for a place that is neither the head nor in the lane.
        Vec3 lookAt = CornerPosition(gate);
        if (m == 0)
            lookAt = CellPosition(listGateIndex[gate]);
        else if (IsInLane(gate, m))
            lookAt = QueueSlotPosition(gate, m - 1);
        FaceTowards(object, lookAt);
        // The cells' rotation less the person's own, so that the two add up to the cells' rotation
        // whichever way the person faces.
        user.objHide.rotation = cell0 - object.rotation;
    }
}

// Fences stand on every edge but where a queue comes in. The pieces beside the gates are marked, one per side: the
// first that is claimed keeps its key, and a gate in row 0 has no piece above it to mark.
void GameplayController::LoadFenceObj()
{
    const int32_t width = MapSizeW();
    const int32_t height = MapSizeH();
    // Every fence is entered in _listFenceObj, through which ResetBoard destroys it, even if it
    // changes parent later.
    const auto makeFence = [&](Object& parent, Vec3 position, float turn) -> FenceObjectCtrl& {
        Object& object = Instantiate(_skin.fence, parent);
        auto& fence = object.Add<FenceObjectCtrl>();
        fence.Init();
        object.position = position;
        object.rotation.y = turn;
        _listFenceObj.push_back(&fence);
        return fence;
    };
    const Vec3 first = CellPosition(0);
    const Vec3 last = CellPosition(width * height - 1);
    // The first and last rows are fenced along their whole width. On a board 6 by 8, column 2 of
    // the last row is cell 2 + 6 * 7 = 44.
    for (int32_t column = 0; column < width; ++column) {
        makeFence(objVendorRightArea, {CellPosition(column).x, 0, first.z + FenceOffset}, 90);
        makeFence(objVendorRightArea, {CellPosition(column + width * (height - 1)).x, 0, last.z - FenceOffset}, 90);
    }

    // A marked fence moves out of the vendor area to the controller's object, so MergeBoard does
    // not combine it with the rest and it can still be handled by itself. A missing piece or a key
    // already taken changes nothing.
    const auto claim = [&](FenceObjectCtrl* fence, int32_t key) {
        if (!fence || listFenceExObj.contains(key))
            return;
        fence->indexEx = key;
        fence->GetObject().SetParent(GetObject());
        listFenceExObj[key] = fence;
    };
    // Holds the fence of the row just above, and is emptied at a gate. With gates in rows 2 and 3,
    // the first claims the piece of row 1 and the second finds none.
    FenceObjectCtrl* above = nullptr;
    for (int32_t row = 0; row < height; ++row) {
        if (listMapPos[static_cast<size_t>(row * width)]->objGate0.IsActiveSelf()) {
            claim(above, FenceObjectCtrl::AboveLeftGate);
            above = nullptr;
            continue;
        }
        above = &makeFence(objVendorLeftArea, {first.x - FenceOffset, 0, CellPosition(row * width).z}, 0);
    }
    // On the right the piece after the gate is wanted, so the flag waits for the next fence. With
    // a gate in the last row no fence follows, and none is marked.
    bool belowGate = false;
    for (int32_t row = 0; row < height; ++row) {
        if (listMapPos[static_cast<size_t>((row + 1) * width - 1)]->objGate1.IsActiveSelf()) {
            belowGate = true;
            continue;
        }
        FenceObjectCtrl& fence =
            makeFence(objVendorRightArea, {last.x + FenceOffset, 0, CellPosition(row * width).z}, 0);
        // Reading the flag also clears it, so one gate marks one piece.
        if (std::exchange(belowGate, false))
            claim(&fence, FenceObjectCtrl::BelowRightGate);
    }
}

void GameplayController::LoadCashierObj()
{
    for (int32_t gate = 0; gate < GateCount; ++gate) {
        if (listUserInGate[gate].empty()) {
            // The empty entry keeps the place of each cashier equal to the number of its gate.
            _listCashierObj.push_back(nullptr);
            continue;
        }
        const bool left = IsLeftGate(gate);
        Object& cashier = Instantiate(_skin.cashier, left ? objVendorLeftArea : objVendorRightArea);
        // The right side mirrors the left: the cashier stands in the lane, one unit along it from
        // the gate, and is turned by 180 degrees.
        cashier.position =
            CellPosition(listGateIndex[gate]) + (left ? Vec3(-LaneOffset, 0, -1) : Vec3(LaneOffset, 0, 1));
        cashier.rotation.y = left ? 0 : 180;
        _listCashierObj.push_back(&cashier);
    }
}

// The lane is paved between the gate's row and the corner's; the two ends are left bare.
void GameplayController::LoadWayObj()
{
    const int32_t width = MapSizeW();
    const int32_t height = MapSizeH();
    for (int32_t gate = 0; gate < GateCount; ++gate) {
        if (listUserInGate[gate].empty())
            continue;
        const int32_t row = GateRow(gate);
        const bool left = IsLeftGate(gate);
        // With 8 rows and the gate in row 4, a left lane gets rows 1 to 3 and a right lane rows 5
        // and 6. When the gate is next to the corner the range is empty and no tile is made.
        const int32_t from = left ? 1 : row + 1;
        const int32_t to = left ? row : height - 1;
        for (int32_t y = from; y < to; ++y) {
            Object& tile = Instantiate(_skin.way, left ? objVendorLeftArea : objVendorRightArea);
            tile.position = {CellPosition(listGateIndex[gate]).x + (left ? -LaneOffset : LaneOffset), 0,
                             CellPosition(y * width).z};
            listWayObj[gate].push_back(&tile);
        }
    }
}

// Takes in what stands under the three areas: cells, cashiers, lanes and unmarked fences. Seats
// and people have the controller's object as parent and stay out, as they move during play.
void GameplayController::MergeBoard()
{
    for (Object* area : {&mapPosArea, &objVendorLeftArea, &objVendorRightArea})
        StaticBatch::Combine(*area);
}

// Cells are numbered row by row: on a board 6 wide, (2, 3) is cell 20. An index outside the list
// gives null.
MapPosCtrl* GameplayController::GetMapPos(int32_t x, int32_t y) const
{
    const int32_t index = x + y * MapSizeW();
    return index >= 0 && index < static_cast<int32_t>(listMapPos.size()) ? listMapPos[static_cast<size_t>(index)]
                                                                         : nullptr;
}

// Marks the new cells but does not free the old ones; for a seat already on the board, the caller
// must have done that first, as the lift does.
void GameplayController::MoveSeatToPos(SeatObjectCtrl& seat, int32_t pos)
{
    seat.dataModel.pos = pos;
    for (const int32_t cell : SeatCells(seat.configModel, pos, MapSizeW())) {
        if (cell >= 0 && cell < static_cast<int32_t>(listMapPos.size()))
            listMapPos[static_cast<size_t>(cell)]->hasSeat = true;
    }
    seat.GetObject().position = SeatPosition(seat, pos);
    // Guests already sitting travel with the seat, so their stored cell is renewed from their
    // slot. A slot whose user index lies outside listUserObj is skipped.
    for (const auto& [slot, user] : seat.listSlot) {
        if (user >= 0 && user < static_cast<int32_t>(listUserObj.size()))
            listUserObj[static_cast<size_t>(user)]->dataModel.pos = SeatCell(seat, slot);
    }
    seat.SetSelected(false);
}

void GameplayController::StopAllSoundHumanRun()
{
    for (const auto& [handle, running] : _listSoundHumanRun)
        DeviceManager::Instance()->StopSound(handle);
    _listSoundHumanRun.clear();
}

Object& GameplayController::Instantiate(const std::string& templateName, Object& parent)
{
    return GetRuntime().factory.Instantiate(templateName, parent);
}

}
