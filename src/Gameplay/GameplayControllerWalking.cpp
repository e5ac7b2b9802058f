/*
 * Walks people up the queues and along their paths to the seats, and counts the tickets they pay
 * on the way. SortUserWaiting gives everyone still queued a slot to step to, while
 * IEMoveUserWithPath takes one sent person past the gate and over the board to a seat; both move
 * through IEWalkLeg and IEWalkTo. The two kinds of walk share onActionMove as a lock, so a person
 * is moved by one of them at a time. The last arrival, found by AllUsersSeated, wins the game.
 */
#include "BaseGame/Device/DeviceManager.h"
#include "Engine/Runtime.h"
#include "GameUI/DropItemController.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "Gameplay/Element/MapPosCtrl.h"
#include "Gameplay/Element/SeatObjectCtrl.h"
#include "Gameplay/Element/UserObjectCtrl.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/GameplayManager.h"

#include <cmath>

namespace YmoGames::Mivora::inline Gameplay {

namespace {

// Closer than this, a person is already where a leg would take them.
constexpr float Near = 0.1f;

// The world rotation that the question mark over a hidden colour keeps, whichever way its person turns.
void KeepCoverStill(UserObjectCtrl& user, const Object* cell0)
{
    const float still = cell0 ? cell0->rotation.y : 0;
    // The cover's own turn cancels its person's: with the cell at 0 and the person at 90 degrees
    // it becomes -90.
    user.objHide.rotation = {0, still - user.GetObject().rotation.y, 0};
}

}

// A leg is walked in whole steps of the tuning's length, each taking its time; the figure glides between them, so
// that it moves on every frame.
Routine GameplayController::IEWalkTo(Handle<UserObjectCtrl> user, Vec3 target, int32_t steps)
{
    if (!user || steps <= 0)
        co_return;
    const Vec3 from = user->GetObject().WorldPosition();
    const float duration = static_cast<float>(steps) * _gameConfig->humanMoveTimeStep;
    // The target gives only the direction; the length comes from the step count, so 10 steps of
    // 0.1 cover one unit. The tiny x offset keeps normalize from dividing by zero when the person
    // already stands on the target.
    const Vec3 travel =
        glm::normalize(target - from + Vec3(1e-6f, 0, 0)) * _gameConfig->humanMoveSpaceStep * static_cast<float>(steps);
    const double start = GetRuntime().clock.now;
    for (;;) {
        co_await WaitNextFrame();
        if (!user)
            co_return;
        const auto elapsed = static_cast<float>(GetRuntime().clock.now - start);
        // Capping the share at 1 makes a slow frame end the leg exactly at its full length and not
        // beyond it.
        const float share = std::min(elapsed / duration, 1.f);
        user->GetObject().SetWorldPosition(from + travel * share);
        if (share >= 1)
            co_return;
    }
}

// Turns to face the point and walks the whole steps of the distance to it.
Routine GameplayController::IEWalkLeg(Handle<UserObjectCtrl> user, Vec3 target)
{
    if (!user)
        co_return;
    FaceTowards(user->GetObject(), target);
    const float distance = glm::distance(user->GetObject().WorldPosition(), target);
    // The distance is cut down to whole units after adding Near: 2.95 counts as 3, while 0.85
    // counts as 0 and gives no walk. A unit is covered exactly when humanMoveNumbStep times
    // humanMoveSpaceStep is 1.
    co_await IEWalkTo(user, target, _gameConfig->humanMoveNumbStep * static_cast<int32_t>(distance + Near));
}

Routine GameplayController::IEMoveUserWithPath(Handle<UserObjectCtrl> userObj, std::vector<int32_t> pathIndex)
{
    while (userObj && userObj->onActionMove)
        co_await WaitEndOfFrame();
    // The seat is looked up by cell number after the wait, which is why the board must keep its
    // numbering while somebody is in _listUserMoving.
    SeatObjectCtrl* seatAtEnd = pathIndex.empty() ? nullptr : GetSeatAtPos(pathIndex.back());
    if (!userObj || !seatAtEnd)
        co_return;
    UserObjectCtrl& user = *userObj;
    const Handle<SeatObjectCtrl> seat = *seatAtEnd;
    const int32_t gate = user.configModel.gate;
    const int32_t index = user.dataModel.index;
    user.onActionMove = true;

    const int32_t footsteps = DeviceManager::Instance()->PlaySound(AudioId::HumanMove, true);
    _listSoundHumanRun.try_emplace(footsteps, true);

    const int32_t last = pathIndex.back();
    user.dataModel.pos = last;
    const Vec3 standing = user.GetObject().WorldPosition();
    user.GetObject().SetParent(seat->GetObject());
    user.GetObject().SetWorldPosition(standing);
    const int32_t slot = SeatSlotAt(*seat, last);
    // The person's index replaces the SlotReserved mark left by SendToSeat; the slot stays in
    // action until they sit.
    seat->listSlot[slot] = index;
    seat->onAction[slot] = true;
    user.PlayAnimWalking();

    // Somebody beyond the bend of the queue goes round the corner first. On a board 7 wide the
    // left lane is at -4.5, so a person at -5.5 takes this leg and one at -4.5 skips it.
    const float x = user.GetObject().WorldPosition().x - BoardOrigin().x;
    const float lane = LaneX(gate);
    if (IsLeftGate(gate) ? x < lane - Near : x > lane + Near)
        co_await IEWalkLeg(userObj, BoardOrigin() + CornerPosition(gate));
    const Vec3 gateSide = BoardOrigin() + GateSidePosition(gate);
    if (userObj && glm::distance(userObj->GetObject().WorldPosition(), gateSide) > Near)
        co_await IEWalkLeg(userObj, gateSide);
    if (!userObj)
        co_return;

    CollectTicket(gate);
    for (size_t i = 0; i < pathIndex.size(); ++i) {
        if (!userObj || !seat)
            co_return;
        const Vec3 cell = listMapPos[static_cast<size_t>(pathIndex[i])]->GetObject().WorldPosition();
        FaceTowards(user.GetObject(), cell);
        // The sitting pose starts one cell early: on a path of four cells at i = 2, on a path of
        // one at once.
        if (pathIndex.size() == 1 || i + 2 == pathIndex.size()) {
            user.PlayAnimSitting();
            DeviceManager::Instance()->StopSound(footsteps);
        }
        // The person's own facing is subtracted so that the figure ends up turned like the seat,
        // whichever way the last step went.
        if (i + 1 == pathIndex.size())
            user.humanAnimObj.rotation = seat->rgbObj.rotation - user.GetObject().rotation;
        const int32_t steps = _gameConfig->humanMoveNumbStep;
        // The lane lies one and a half units outside the edge column, so the first leg gets half
        // as many steps again: 15 for 10.
        co_await IEWalkTo(userObj, cell, i == 0 ? steps * 3 / 2 : steps);
    }
    if (!userObj || !seat)
        co_return;

    DeviceManager::Instance()->PlaySound(AudioId::HumanSit);
    DeviceManager::Instance()->TriggerMediumVibrate();
    user.GetObject().SetWorldPosition(listMapPos[static_cast<size_t>(last)]->GetObject().WorldPosition()
                                      + Vec3(0, SeatedHeight, 0));
    // Both marks have to be settled before AllUsersSeated is asked, since it reads them.
    _listUserMoving.erase(index);
    user.endActionMove = true;
    user.onActionMove = false;
    seat->onAction[slot] = false;
    if (AllUsersSeated())
        WinGame();
}

// The ticket flies from the gate's booth to the counter; it counts only for the board that it was paid on.
void GameplayController::CollectTicket(int32_t gate)
{
    DeviceManager::Instance()->PlaySound(AudioId::TicketCollect);
    auto* drops = DropItemController::Instance();
    auto* display = GameUIGameplayCtrl::Instance();
    const Object* cashier = _listCashierObj.size() > static_cast<size_t>(gate) ? _listCashierObj[gate] : nullptr;
    // Counting waits for the ticket to land, and the counter is looked up again then because the
    // display may have changed during the flight.
    const auto land = [this, life = Owner(*_boardLife)] {
        if (!life)
            return;
        _ticketCollected += _dictBoosterPreSelected[IndexOf(BoosterPreIndex::X2Ticket)] ? 2 : 1;
        if (auto* counter = GameUIGameplayCtrl::Instance())
            counter->UpdatePlayTicket(fmt::format("x{}", _ticketCollected));
    };
    // With nothing to show the flight, the ticket is counted at once.
    if (!drops || !display || !cashier) {
        land();
        return;
    }
    drops->DropTicketInGame(cashier->WorldPosition(), display->iconTicketPos.WorldPosition(), land);
}

void GameplayController::ShowHeadLights()
{
    for (int32_t gate = 0; gate < GateCount; ++gate) {
        Object& light = *_headLights[static_cast<size_t>(gate)];
        const bool waits = listNextUserInGateIndex[gate] < static_cast<int32_t>(listUserInGate[gate].size());
        light.SetActive(waits && !listMapPos.empty());
        if (waits && !listMapPos.empty())
            light.SetWorldPosition(BoardOrigin() + QueueSlotPosition(gate, 0));
    }
}

void GameplayController::SortUserWaiting()
{
    ShowHeadLights();
    bool anybodyWaits = false;
    for (int32_t gate = 0; gate < GateCount; ++gate) {
        const auto& queue = listUserInGate[gate];
        const int32_t head = listNextUserInGateIndex[gate];
        // Slots are numbered from the current head: with head 2, queue[2] goes to slot 0 and
        // queue[3] to slot 1.
        for (auto m = 0; head + m < static_cast<int32_t>(queue.size()); ++m) {
            anybodyWaits = true;
            const Vec3 target = BoardOrigin() + QueueSlotPosition(gate, m);
            // The first in line faces the gate's cell. The others are given their own slot, which
            // FaceTowards ignores once they stand on it, so they keep their walking direction.
            const Vec3 lookAt =
                m == 0 ? listMapPos[static_cast<size_t>(listGateIndex[gate])]->GetObject().WorldPosition() : target;
            StartBoardRoutine(IEMoveUserWaiting(*queue[static_cast<size_t>(head + m)], target, lookAt));
        }
    }
    if (anybodyWaits)
        return;
    // Reached when no gate has anybody waiting, which can be while the last guests are still
    // walking.
    _freezeTimeWin = true;
    if (auto* display = GameUIGameplayCtrl::Instance())
        display->maskBlockAction.SetActive(true);
}

Routine GameplayController::IEMoveUserWaiting(Handle<UserObjectCtrl> userObj, Vec3 targetPos, Vec3 lookAtPos)
{
    // Each sorting starts a new step for everyone waiting, so steps for one person can overlap and
    // have to take turns.
    while (userObj && userObj->onActionMove)
        co_await WaitEndOfFrame();
    // A step that had to wait is not taken by somebody who has been sent to a seat meanwhile.
    if (!userObj || HasLeftQueue(*userObj))
        co_return;
    userObj->onActionMove = true;
    const Object* cell0 = listMapPos.empty() ? nullptr : &listMapPos.front()->GetObject();

    const int32_t gate = userObj->configModel.gate;
    const float origin = BoardOrigin().x;
    const float lane = LaneX(gate) + origin;
    const float x = userObj->GetObject().WorldPosition().x;
    const bool outside = IsLeftGate(gate) ? x < lane - Near : x > lane + Near;
    const bool targetInLane = std::abs(targetPos.x - lane) < Near;
    if (outside && targetInLane) {
        const Vec3 corner = BoardOrigin() + CornerPosition(gate);
        if (glm::distance(userObj->GetObject().WorldPosition(), corner) > Near)
            userObj->PlayAnimWalking();
        co_await IEWalkLeg(userObj, corner);
    }
    if (userObj && glm::distance(userObj->GetObject().WorldPosition(), targetPos) > Near) {
        userObj->PlayAnimWalking();
        FaceTowards(userObj->GetObject(), targetPos);
        KeepCoverStill(*userObj, cell0);
        co_await IEWalkLeg(userObj, targetPos);
    }
    if (!userObj)
        co_return;
    userObj->PlayAnimIdleStand();
    FaceTowards(userObj->GetObject(), lookAtPos);
    userObj->onActionMove = false;
    KeepCoverStill(*userObj, cell0);
}

bool GameplayController::AllUsersSeated() const
{
    if (!_listUserMoving.empty())
        return false;
    // SendNextUser takes a queue from its head, so the back is the last it sends; those before it
    // are covered by the empty moving list. An empty queue counts as done.
    return std::ranges::all_of(listUserInGate,
                               [](const auto& queue) { return queue.empty() || queue.back()->endActionMove; });
}

}
