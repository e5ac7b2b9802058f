/*
 * Runs the boosters a player can use during a level. UseBooster checks that the moment and the use
 * limit allow it, then starts the Time or Area routine or arms Jump. Time is paid for as its
 * routine starts. Jump is paid for only when HandleTriggerBoosterJump accepts a tap on a fitting
 * free seat, and CancelTriggerBoosterJump leaves the mode without a charge. The guest held in
 * _userObjBoosterJump and the queue heads in listNextUserInGateIndex link the Jump steps.
 */
#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/Firebase/FirebaseManager.h"
#include "Engine/Runtime.h"
#include "Engine/Tween/Tweens.h"
#include "Features/Currency/CurrencyManager.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/Effects/GameplayEffects.h"
#include "Gameplay/Element/MapPosCtrl.h"
#include "Gameplay/Element/SeatObjectCtrl.h"
#include "Gameplay/Element/UserObjectCtrl.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/GameplayManager.h"
#include "Gameplay/Models/LevelCfModel.h"
#include "Tutorial/TutBoosterJumpCtrl.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Mivora::inline Gameplay {

namespace {

constexpr float FreezeFadeInTime = 0.25f;
constexpr float FreezeFadeOutTime = 0.25f;
constexpr float FreezeTickTime = 0.1f;

constexpr float JumpGlowInTime = 0.25f;
constexpr float JumpGlowOutTime = 0.1f;

GameUIGameplayCtrl& Display()
{
    return *GameUIGameplayCtrl::Instance();
}

// The player's stock and the level's own counts go down together; the second call also feeds the
// use limit.
void TakeBooster(GameplayController& level, BoosterIndex index)
{
    CurrencyManager::Instance()->ChangeNumbBooster(index, -1, CurrencyUsePos::booster_ingame);
    level.ChangeBoosterTemp(index, -1);
}

// A looping sound that stops with the routine that plays it, also when the board is cleared under it.
class LoopingSound {
public:
    explicit LoopingSound(AudioId audioId)
        : _track(DeviceManager::Instance()->PlaySound(audioId, true))
    {
    }
    LoopingSound(const LoopingSound&) = delete;
    LoopingSound& operator=(const LoopingSound&) = delete;
    ~LoopingSound() { Stop(); }

    // The track is swapped for NoTrack, so the destructor's call after an early Stop does not stop
    // the old track again. The manager may already be gone when the routine is torn down, hence
    // the null check.
    void Stop()
    {
        if (auto* device = DeviceManager::Instance())
            device->StopSound(std::exchange(_track, DeviceManager::NoTrack));
    }

private:
    int _track;
};

void ShowFreezeOverlays(bool show)
{
    GameUIGameplayCtrl& display = Display();
    display.imgFreezeTimeBack.SetVisible(show);
    display.imgFreezeTimeFront.SetVisible(show);
    display.imgFreezeTimeBackOfIcon.SetActive(show);
    display.imgFreezeTimeFrontOfIcon.SetActive(show);
    display.imgBoosterTimeCooldown.SetVisible(show);
}

}

void GameplayController::UseBooster(BoosterIndex boosterIndex)
{
    if (!_gameplayRunning || _lockAction || _freezeTimeWin || _seatSelectedIndex >= 0)
        return;
    if (IsBoosterUsedLimit(boosterIndex))
        return;

    switch (boosterIndex) {
    case BoosterIndex::Time:
        // The front overlay stays up until the fade-out has finished, so a second freeze cannot
        // start over the first, nor during its fade.
        if (Display().imgFreezeTimeFront.GetObject().IsActiveSelf())
            return;
        StartBoardRoutine(IEBoosterTimeTrigger());
        return;
    case BoosterIndex::Jump:
        if (!_listUserMoving.empty())
            return;
        _onTriggerBoosterJump = true;
        StartTriggerBoosterJump();
        DeviceManager::Instance()->PlaySound(AudioId::UseBoosterJump);
        return;
    case BoosterIndex::Area:
        // Area renumbers the cells, so it starts only when nobody is in _listUserMoving.
        if (!_listUserMoving.empty())
            return;
        StartBoardRoutine(IEBoosterAreaTrigger());
        DeviceManager::Instance()->PlaySound(AudioId::UnlockItem);
        return;
    }
}

// Only a negative value counts as use: -1 takes the level's stock from 3 to 2 and the used count
// from 0 to 1, while +1 raises the stock alone.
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

void GameplayController::ChangeNumbBoosterUseADs(BoosterIndex index, int32_t value)
{
    _dictBoosterUseADs[IndexOf(index)] += 1;
    GameplayManager::Instance()->ChangeADsBoosterUsed(index, value);
}

int32_t GameplayController::GetNumbBoosterUseADs(BoosterIndex index) const
{
    return _dictBoosterUseADs[IndexOf(index)];
}

bool GameplayController::IsBoosterUsedLimit(BoosterIndex index) const
{
    const int32_t limit = GameplayManager::Instance()->configModel.GetUsesLimitBooster(index);
    // A limit of 0 or less means no limit. With a limit of 2 the third use is refused, as the
    // count has then reached 2.
    return limit > 0 && _dictNumbBoosterUsed[IndexOf(index)] >= limit;
}

// ---- Time ----------------------------------------------------------------------------------------------------------

// The countdown takes the freeze down tick by tick, so it runs out only while the clock would otherwise run.
Routine GameplayController::IEBoosterTimeTrigger()
{
    GameUIGameplayCtrl& display = Display();
    ShowFreezeOverlays(true);
    KillTweens(display.imgFreezeTimeFront.GetObject());
    display.imgFreezeTimeFront.alpha = 0;
    FadeTo(display.imgFreezeTimeFront, 1, FreezeFadeInTime);
    display.imgBoosterTimeCooldown.fillAmount = 1;
    display.listObjNumbBooster[IndexOf(BoosterIndex::Time)]->SetVisible(false);

    TakeBooster(*this, BoosterIndex::Time);
    const auto freezeLength =
        static_cast<float>(FirebaseManager::Instance()->GetRemoteConfigNumber(RemoteConfigKey::booster_time_value));
    _freeTimeBooster = freezeLength;

    DeviceManager& device = *DeviceManager::Instance();
    device.PlaySound(AudioId::UseBoosterTime);
    LoopingSound running(AudioId::BoosterTimeRunning);
    EffectScope frost = GameplayEffects::ShowFreeze(GetObject());

    // The loop looks at _freeTimeBooster every 0.1 s and also ends when the level stops running. A
    // length of 0 or less skips it, so the division below never meets a zero.
    while (_gameplayRunning && _freeTimeBooster > 0) {
        co_await WaitSeconds(FreezeTickTime);
        // With a popup open the cooldown image keeps its last fill. Otherwise 3 s left of 10 gives
        // 0.3, and max holds it at 0 when the last tick goes below.
        if (!PopupController::Instance()->HasPopupActive())
            display.imgBoosterTimeCooldown.fillAmount = std::max(_freeTimeBooster, 0.f) / freezeLength;
    }

    // Stopped by hand so the loop ends before the closing sound, not at the end of the routine.
    running.Stop();
    frost.End(FreezeFadeOutTime);
    device.PlaySound(AudioId::UseBoosterTime);
    // The callback captures nothing, because the routine ends here and its locals are gone when
    // the fade completes.
    FadeTo(display.imgFreezeTimeFront, 0, FreezeFadeOutTime).OnComplete([] {
        ShowFreezeOverlays(false);
        Display().UpdateBoosterStatus();
    });
}

// ---- Jump ----------------------------------------------------------------------------------------------------------

void GameplayController::StartTriggerBoosterJump()
{
    GameUIGameplayCtrl& display = Display();
    Widget& glow = display.objBtJumpHighLightActive;
    // A fade-out from an earlier round would otherwise hide the glow again when it completes.
    KillTweens(glow.GetObject());
    glow.SetVisible(true);
    glow.alpha = 0;
    FadeTo(glow, 1, JumpGlowInTime);
    display.objBtJumpEffectActive.SetActive(true);
    display.listObjNumbBooster[IndexOf(BoosterIndex::Jump)]->SetVisible(false);
    display.UpdateBoosterStatus();

    _userObjBoosterJump = {};
    // The guest is the head of the first queue, in gate order, that still has one. A head index
    // equal to the queue's size means that queue is used up.
    for (int32_t gate = 0; gate < GateCount; ++gate) {
        const auto& queue = listUserInGate[static_cast<size_t>(gate)];
        const int32_t head = listNextUserInGateIndex[static_cast<size_t>(gate)];
        if (std::cmp_less(head, queue.size())) {
            _userObjBoosterJump = *queue[static_cast<size_t>(head)];
            break;
        }
    }
    UserObjectCtrl* user = _userObjBoosterJump.Get();
    // With no guest left the mode stays armed, but HandleTriggerBoosterJump then ignores the taps.
    if (!user)
        return;
    user->ShowOutline(true);
    for (SeatObjectCtrl* seat : listSeatObj) {
        if (Fits(*user, *seat) && seat->HasEmptySlot())
            seat->ShowOutline(true);
    }
}

void GameplayController::CancelTriggerBoosterJump()
{
    // Outlines go first, since clearing them needs the guest that the next line forgets.
    ClearJumpOutlines();
    _userObjBoosterJump = {};
    FadeJumpGlowOut();
    _onTriggerBoosterJump = false;
    Display().UpdateBoosterStatus();
}

// A tap that fails a check returns with nothing changed, so the mode stays armed for another try
// and no booster is spent.
void GameplayController::HandleTriggerBoosterJump(Vec2 screenPos)
{
    UserObjectCtrl* user = _userObjBoosterJump.Get();
    const MapPosCtrl* cell = GetMapPosAtPosition(screenPos);
    if (!user || !cell)
        return;
    SeatObjectCtrl* seat = GetSeatAtPos(cell->configModel.index);
    if (!seat || !Fits(*user, *seat))
        return;
    const int32_t slot = SeatSlotAt(*seat, cell->configModel.index);
    // Only a free seat: a reserved one already waits for somebody on the way.
    if (seat->listSlot[slot] != SeatObjectCtrl::SlotFree)
        return;
    // While the Jump is taught, the guest goes to the taught seat's first place and nowhere else.
    if (TutBoosterJumpCtrl* tutorial = TutBoosterJumpCtrl::Instance()) {
        if (seat->configModel.index != TutorialManager::Instance()->configModel.tutBoosterJumpSeatIndex || slot != 0)
            return;
        tutorial->CompleteTut();
    }

    // The queue's head moves on before the flight starts, so the same guest is not picked again.
    ++listNextUserInGateIndex[static_cast<size_t>(user->configModel.gate)];
    SendToSeat(*user, *seat, slot);
    StartBoardRoutine(IEBoosterJumpUserToSeat(*user, *seat, slot));

    ClearJumpOutlines();
    _onTriggerBoosterJump = false;
    _userObjBoosterJump = {};
    FadeJumpGlowOut();
    TakeBooster(*this, BoosterIndex::Jump);
    _userIsStartGame = true;
    Display().UpdateBoosterStatus();
}

Vec3 GameplayController::GetSeatForTutJump() const
{
    const int32_t wanted = TutorialManager::Instance()->configModel.tutBoosterJumpSeatIndex;
    for (const SeatObjectCtrl* seat : listSeatObj) {
        // The first seat's own cell, whichever way the block faces and runs.
        const int32_t cell = seat->dataModel.pos >= 0 ? SeatCell(*seat, 0) : -1;
        // A seat off the board has a negative position, which becomes cell -1 and is passed over.
        // With no match the result is the origin.
        if (seat->configModel.index == wanted && cell >= 0 && std::cmp_less(cell, listMapPos.size()))
            return listMapPos[static_cast<size_t>(cell)]->GetObject().WorldPosition();
    }
    return Vec3(0);
}

// The exception goes one way only: a Cyan guest may take a Cyan or a Gray seat, but a Gray guest
// only a Gray one.
bool GameplayController::Fits(const UserObjectCtrl& user, const SeatObjectCtrl& seat)
{
    const ObjectType wanted = user.configModel.type;
    const ObjectType type = seat.configModel.type;
    return type == wanted || (wanted == ObjectType::Cyan && type == ObjectType::Gray);
}

void GameplayController::ClearJumpOutlines()
{
    if (UserObjectCtrl* user = _userObjBoosterJump.Get())
        user->ShowOutline(false);
    // Cleared on every seat, because no list is kept of the ones that were lit.
    for (SeatObjectCtrl* seat : listSeatObj)
        seat->ShowOutline(false);
}

void GameplayController::FadeJumpGlowOut()
{
    GameUIGameplayCtrl& display = Display();
    Widget& glow = display.objBtJumpHighLightActive;
    // Stops a fade-in still under way, then starts from full glow, so the fade-out takes the same
    // 0.1 s however early it begins.
    KillTweens(glow.GetObject());
    glow.alpha = 1;
    FadeTo(glow, 0, JumpGlowOutTime).OnComplete([&glow] { glow.SetVisible(false); });
    display.objBtJumpEffectActive.SetActive(false);
}

}
