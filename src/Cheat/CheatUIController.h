#pragma once

#include "BaseGame/Common/Singleton.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextField.h"
#include "Engine/UI/Toggle.h"

namespace YmoGames::Mivora::inline Cheat {

// The developer panel: a button at the edge of the screen that opens a menu of operations on the game's state. It
// shows on the devices listed in the settings, and on any device once it has been opened from the settings popup.
class CheatUIController final : public Singleton<CheatUIController> {
public:
    explicit CheatUIController(Object& object);

    Object& objCheat = Bind("objCheat");
    Object& objDebug = Bind("objDebug");
    Object& objMenuCheat = Bind("objMenuCheat");
    Toggle& tickSkipItADs = Bind<Toggle>("tickSkipItADs");
    Toggle& tickSkipRwADs = Bind<Toggle>("tickSkipRwADs");
    TextField& txtLevelInput = Bind<TextField>("txtLevelInput");
    Text& txtFps = Bind<Text>("txtFps");
    float timerUpdateFps = 0;

    // Whether this device is one of the developers' own.
    static bool IsDeveloperDevice(const std::string& deviceId, const std::vector<std::string>& allowList);

    void ShowCheat(bool show);
    void ShowMenuCheat();
    void SetSkipItADs();
    void SetSkipRwADs();

    static void CheatGold(int64_t amount);
    static void CheatHeart(int64_t amount);
    static void CheatHeartTime(int64_t amount);
    static void CheatTicket(int64_t amount);
    static void CheatBoosterPreX2Ticket(int64_t amount);
    static void CheatBoosterPreTime(int64_t amount);
    static void CheatBoosterPreJump(int64_t amount);
    static void CheatBoosterTime(int64_t amount);
    static void CheatBoosterJump(int64_t amount);
    static void CheatBoosterArea(int64_t amount);

    void SetLevelCampaign() const;
    static void WinGameplay();
    static void LoseGameplay();
    static void AddTimeGameplay(int64_t seconds);

    static void CheckRankTime(int64_t weeks);
    static void CheckRankPoint(int64_t points);
    static void AddSpinTicket(int64_t amount);
    static void AddSpinPoint();
    static void AddLevelRacePoint(int64_t amount);
    static void AddBattlePassPoint(int64_t amount);
    static void AddBattlePassLevel();
    static void AddBattlePassBank(int64_t amount);
    static void AddEventSpinTicket(int64_t amount);
    static void AddEventSpinPoint(int64_t amount);

    static void UnlockAllSkin();
    void ResetData();

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(IEStart()); }
    void OnUpdate(float deltaTime) override;

    void BindOperations();
    Routine IEStart();
    Routine IEQuitWhenSaved();

    // The frame time, smoothed so that the rate does not flicker.
    float _smoothDeltaTime = 0;
};

}
