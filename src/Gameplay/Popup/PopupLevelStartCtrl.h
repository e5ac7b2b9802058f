#pragma once

#include "BaseGame/Common/Singleton.h"
#include "Features/LevelRace/PopupLevelRaceInGameCtrl.h"
#include "Gameplay/Popup/PopupLevelStartBase.h"
#include "Gameplay/Popup/WinStreakPanels.h"

namespace YmoGames::Mivora::inline Gameplay {

// Opens a campaign level from the win streak's level on: the level and its difficulty, the win streak of the mode in
// force, and the pre-boosters to take along.
class PopupLevelStartCtrl final : public Singleton<PopupLevelStartCtrl, PopupLevelStartBase> {
public:
    using Singleton::Singleton;

    Widget& popupContentSize = Bind<Widget>("popupContentSize");
    WinStreakTimeUICtrl& objWinStreakTime = Bind<WinStreakTimeUICtrl>("objWinStreakTime");
    WinStreakGoldUICtrl& objWinStreakGold = Bind<WinStreakGoldUICtrl>("objWinStreakGold");
    Object& iconLevelHard = Bind("iconLevelHard");
    Object& btnLevelHard = Bind("btnLevelHard");
    Object& iconLevelHardest = Bind("iconLevelHardest");
    Object& btnLevelHardest = Bind("btnLevelHardest");
    Object& btnPlay = Bind("btnPlay");
    PopupLevelRaceInGameCtrl& popupLevelRace = Bind<PopupLevelRaceInGameCtrl>("popupLevelRace");

    // From the splash the game stands still behind it, so it has no backdrop.
    void Open(bool openFromSplash = false);
    void UpdateWinStreakUITime() const;
    void UpdateWinStreakUIGold() const;
    void OpenPopupWinStreakInfo();
    void PlayLevel() override;

private:
    bool IsCampaign() const override { return true; }
    Action ReopenAction() const override;

    int32_t _levelCampaign = 0;
};

}
