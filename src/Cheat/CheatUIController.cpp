/*
 * Runs the developer panel: the constructor decides from the device list whether it shows,
 * OnCreate wires its buttons, and IEStart opens it later if the saved switch asks for that. The
 * switches live in CheatManager's record, and the panel's objects and ticks are set from that
 * record after a change. While the panel shows, each frame also feeds the frame rate display.
 */
#include "Cheat/CheatUIController.h"

#include "BaseGame/Common/GameServices.h"
#include "BaseGame/GameManager.h"
#include "Cheat/CheatManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"
#include "Engine/UI/Button.h"

#include <cmath>

namespace YmoGames::Mivora::inline Cheat {

namespace {

constexpr float FpsUpdateInterval = 0.25f;
// How much of each new frame goes into the smoothed frame time.
constexpr float FpsSmoothing = 0.1f;

}

CheatUIController::CheatUIController(Object& object)
    : Singleton(object)
{
    // A listed device gets the panel whenever this object is built, even if the saved switch is
    // off; on others it stays hidden at least until IEStart.
    const bool listed = IsDeveloperDevice(Services().device.UniqueIdentifier(), Services().settings.developerDevices);
    objCheat.SetActive(listed);
    objDebug.SetActive(listed);
    objMenuCheat.SetActive(false);
}

bool CheatUIController::IsDeveloperDevice(const std::string& deviceId, const std::vector<std::string>& allowList)
{
    // An empty id never matches, even if the list holds an empty entry.
    return !deviceId.empty() && std::ranges::find(allowList, deviceId) != allowList.end();
}

void CheatUIController::OnCreate()
{
    Bind<Button>("btnCheat").onClick.Add(*this, [this] { ShowMenuCheat(); });
    Bind<Button>("btnCloseMenu").onClick.Add(*this, [this] { ShowMenuCheat(); });
    Bind<Button>("btnHideCheat").onClick.Add(*this, [this] { ShowCheat(false); });
    Bind<Button>("tickSkipItADs").onClick.Add(*this, [this] { SetSkipItADs(); });
    Bind<Button>("tickSkipRwADs").onClick.Add(*this, [this] { SetSkipRwADs(); });
    Bind<Button>("btnSetLevel").onClick.Add(*this, [this] { SetLevelCampaign(); });
    Bind<Button>("btnWinGameplay").onClick.Add(*this, WinGameplay);
    Bind<Button>("btnLoseGameplay").onClick.Add(*this, LoseGameplay);
    Bind<Button>("btnAddSpinPoint").onClick.Add(*this, AddSpinPoint);
    Bind<Button>("btnAddBattlePassLevel").onClick.Add(*this, AddBattlePassLevel);
    Bind<Button>("btnUnlockAllSkin").onClick.Add(*this, UnlockAllSkin);
    Bind<Button>("btnResetData").onClick.Add(*this, [this] { ResetData(); });
    BindOperations();
}

// The saved switch is read only once the records are in, which the start of the game waits for.
Routine CheatUIController::IEStart()
{
    co_await WaitUntil([] { return GameManager::Instance()->HasStarted(); });
    // This only ever opens the panel: a saved false does not hide it on a listed device.
    if (CheatManager::Instance()->dataModel.showCheat && !objCheat.IsActiveSelf())
        ShowCheat(true);
}

void CheatUIController::OnUpdate(float deltaTime)
{
    if (!objCheat.IsActiveSelf())
        return;
    // Zero means no frame has been measured yet, so the first one is taken whole. After that,
    // 0.020 followed by a frame of 0.030 gives 0.021, shown as 48.
    _smoothDeltaTime = _smoothDeltaTime > 0 ? std::lerp(_smoothDeltaTime, deltaTime, FpsSmoothing) : deltaTime;
    timerUpdateFps -= deltaTime;
    // The second test keeps the division below from a zero frame time; the timer stays run out, so
    // the next usable frame updates the text.
    if (timerUpdateFps > 0 || _smoothDeltaTime <= 0)
        return;
    timerUpdateFps = FpsUpdateInterval;
    txtFps.SetText(fmt::format("{:.0f}", 1 / _smoothDeltaTime));
}

void CheatUIController::ShowCheat(bool show)
{
    CheatManager::Instance()->SaveShowCheat(show);
    const bool shown = CheatManager::Instance()->dataModel.showCheat;
    objCheat.SetActive(shown);
    objDebug.SetActive(shown);
    // This id is the string that IsDeveloperDevice looks for in the list.
    Log::Debug("DeviceID: {}", Services().device.UniqueIdentifier());
    Log::Debug("PlayerID: {}", GameManager::Instance()->playerId);
}

void CheatUIController::ShowMenuCheat()
{
    objMenuCheat.SetActive(!objMenuCheat.IsActiveSelf());
    // The ticks are matched to the record here because the two setters work out the new value from
    // the tick, not from the record.
    tickSkipItADs.SetOn(CheatManager::Instance()->dataModel.skipItAd);
    tickSkipRwADs.SetOn(CheatManager::Instance()->dataModel.skipRwAd);
}

void CheatUIController::SetSkipItADs()
{
    CheatManager::Instance()->SaveSkipItAd(!tickSkipItADs.IsOn());
    tickSkipItADs.SetOn(CheatManager::Instance()->dataModel.skipItAd);
}

void CheatUIController::SetSkipRwADs()
{
    CheatManager::Instance()->SaveSkipRwAd(!tickSkipRwADs.IsOn());
    tickSkipRwADs.SetOn(CheatManager::Instance()->dataModel.skipRwAd);
}

// Whatever is still in the air is paid before the reset, so that nothing lands on the first-run records afterwards.
void CheatUIController::ResetData()
{
    GameManager::Instance()->Settle();
    GameManager::Instance()->ResetData([] {
        // The panel is looked up again when the reset reports back, rather than captured, since it
        // may be gone by then.
        if (CheatUIController* panel = Instance())
            panel->StartRoutine(panel->IEQuitWhenSaved());
    });
}

Routine CheatUIController::IEQuitWhenSaved()
{
    // Quitting with writes still pending could lose part of the reset.
    co_await WaitUntil([] { return !SaveDataManager::Instance()->HasPendingWrites(); });
    GetRuntime().RequestQuit();
}

}
