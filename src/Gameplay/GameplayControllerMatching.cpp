#include "Gameplay/Element/SeatObjectCtrl.h"
#include "Gameplay/Element/UserObjectCtrl.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/Rules/BoardGeometry.h"
#include "Gameplay/Rules/PathSearch.h"
#include "Gameplay/Rules/SeatCells.h"

namespace YmoGames::Mivora::inline Gameplay {

void GameplayController::StartCheckUserMatchSeat()
{
    StartBoardRoutine(IECheckUserMatchSeat());
}

// Sends, one a frame, every queue head that can reach a free seat of its colour, always looking at gate 0 first. Runs
// may overlap, and the board stays locked until the last of them has ended.
Routine GameplayController::IECheckUserMatchSeat()
{
    ++_matchingRuns;
    _lockAction = true;
    while (SendNextUser())
        co_await WaitEndOfFrame();
    SortUserWaiting();
    if (--_matchingRuns == 0)
        _lockAction = false;
}

bool GameplayController::SendNextUser()
{
    for (int32_t gate = 0; gate < GateCount; ++gate) {
        const auto& queue = listUserInGate[gate];
        const int32_t head = listNextUserInGateIndex[gate];
        if (head >= static_cast<int32_t>(queue.size()))
            continue;
        UserObjectCtrl& user = *queue[static_cast<size_t>(head)];
        user.ShowColor();
        std::vector<int32_t> path = FindPathUserToSeat(gate, user.configModel.type);
        if (path.empty())
            continue;

        ++listNextUserInGateIndex[gate];
        SeatObjectCtrl& seat = *GetSeatAtPos(path.back());
        SendToSeat(user, seat, SeatSlotAt(seat, path.back()));
        StartBoardRoutine(IEMoveUserWithPath(user, std::move(path)));
        return true;
    }
    return false;
}

// From here on the guest is on the way, though they may first finish a step up the queue: the seat is kept for them,
// its block stays put, and nothing may renumber the board under the path they were given until they sit.
void GameplayController::SendToSeat(const UserObjectCtrl& user, SeatObjectCtrl& seat, int32_t slot)
{
    seat.listSlot[slot] = SeatObjectCtrl::SlotReserved;
    seat.onAction[slot] = true;
    _listUserMoving[user.dataModel.index] = true;
}

bool GameplayController::HasLeftQueue(const UserObjectCtrl& user) const
{
    const auto& queue = listUserInGate[static_cast<size_t>(user.configModel.gate)];
    const auto sent = queue.begin() + listNextUserInGateIndex[static_cast<size_t>(user.configModel.gate)];
    return std::find(queue.begin(), sent, &user) != sent;
}

std::vector<int32_t> GameplayController::FindPathUserToSeat(int32_t gate, ObjectType typeRequired) const
{
    std::vector<SearchCell> cells(listMapPos.size());
    for (const SeatObjectCtrl* seat : listSeatObj) {
        if (seat->dataModel.pos < 0)
            continue;
        for (const auto& [slot, value] : seat->listSlot) {
            const auto cell = static_cast<size_t>(SeatCell(*seat, slot));
            if (cell >= cells.size() || cells[cell].covered)
                continue;
            cells[cell] = {.covered = true,
                           .seatFree = value == SeatObjectCtrl::SlotFree,
                           .direct = seat->configModel.direct,
                           .type = seat->configModel.type};
        }
    }
    std::vector<SearchStart> starts{{listGateIndex[gate], GateEntryDirect(gate)}};
    if (listGateExIndex[gate] >= 0)
        starts.push_back({listGateExIndex[gate], GateEntryDirect(gate)});
    return YmoGames::Gameplay::FindPathUserToSeat(MapSizeW(), _levelConfig->listPosLink, cells, starts, typeRequired);
}

}
