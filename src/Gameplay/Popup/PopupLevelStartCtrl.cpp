/*
 * Shows the selected campaign level before it starts and launches it from there. Open draws the
 * difficulty, the streak panels and the race panel first, then sizes the content to what is
 * visible, and only then starts the opening animation. PlayLevel needs a heart; without one it
 * leads to the hearts' popup, which gets ReopenAction to come back here. The info popup returns
 * the same way.
 */
#include "Gameplay/Popup/PopupLevelStartCtrl.h"

#include "Engine/UI/Layout.h"
#include "Features/Currency/CurrencyManager.h"
#include "Features/Shop/PopupBuyHeartCtrl.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/HomeUI/GameUIHomeCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/GameplayManager.h"
#include "Gameplay/Popup/LayoutMarker.h"
#include "Gameplay/Popup/LevelExit.h"
#include "Gameplay/Popup/PopupWinStreakInfoCtrl.h"
#include "Tutorial/TutorialController.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Mivora::inline Gameplay {

void PopupLevelStartCtrl::Open(bool openFromSplash)
{
    const GameplayManager& progress = *GameplayManager::Instance();
    _levelCampaign = progress.dataModel.levelSelected;
    txtLevel.UpdateTextLanguage({std::to_string(_levelCampaign + 1)});
    OpenBase();
    OnTap("btnInfo", [this] { OpenPopupWinStreakInfo(); });
    OnTap("btnPlay", [this] { PlayLevel(); });
    OnTap("btnLevelHard", [this] { PlayLevel(); });
    OnTap("btnLevelHardest", [this] { PlayLevel(); });

    // The pointer is cleared along with the object, so that nothing later reaches a destroyed
    // backdrop.
    if (openFromSplash && popupCtrl.bgAlpha) {
        popupCtrl.bgAlpha->GetObject().Destroy();
        popupCtrl.bgAlpha = nullptr;
    }

    // Both panels are filled whatever the mode; the one that is not in force is hidden further
    // down.
    UpdateWinStreakUITime();
    UpdateWinStreakUIGold();

    const DifficultLevel difficulty = progress.GetLevelConfig(_levelCampaign).difficultLevel;
    // Anything above Hard shares the hardest icon and button. The three play buttons differ only
    // in look, since all of them call PlayLevel.
    iconLevelHard.SetActive(difficulty == DifficultLevel::Hard);
    btnLevelHard.SetActive(difficulty == DifficultLevel::Hard);
    iconLevelHardest.SetActive(difficulty > DifficultLevel::Hard);
    btnLevelHardest.SetActive(difficulty > DifficultLevel::Hard);
    btnPlay.SetActive(difficulty == DifficultLevel::Normal);

    const bool isTimeMode = progress.configModel.winStreakMode == 1;
    // A mode that is neither gold (0) nor time (1) shows no streak.
    objWinStreakGold.SetVisible(progress.configModel.winStreakMode == 0);
    objWinStreakTime.SetVisible(isTimeMode);
    // The race is offered here from its level on, whatever state it is in.
    if (TutorialManager::IsUnlocked(TutorialManager::Instance()->configModel.levelUnlockLevelRace))
        popupLevelRace.UpdateUIData();
    else
        popupLevelRace.Hide();
    // Chosen after the race panel has been shown or hidden, because its state decides the suffix:
    // time mode with the panel uses popupContentSizeWsTime_LevelRace, without it
    // popupContentSizeWsTime.
    const std::string_view marker = isTimeMode ? "popupContentSizeWsTime" : "popupContentSizeWsGold";
    CopyLayoutMarker(popupContentSize, Bind<Widget>(popupLevelRace.IsActive() ? fmt::format("{}_LevelRace", marker)
                                                                              : std::string(marker)));
    // The new size has to be copied in before the layout is rebuilt, or the content would be
    // arranged for the old one.
    RebuildLayout(popupContentSize.GetObject());
    // The tutorial is handed over as a callback and plays only in time mode, on the exact level
    // that unlocks the streak: an unlock level of 8 matches a _levelCampaign of 7.
    popupCtrl.Open(PopupAction::OpenScale, [isTimeMode, level = _levelCampaign] {
        if (isTimeMode && TutorialManager::Instance()->configModel.levelUnlockWinStreak == level + 1)
            TutorialController::Instance()->PlayTutWinStreak();
    });
}

void PopupLevelStartCtrl::UpdateWinStreakUITime() const
{
    objWinStreakTime.Show(GameplayManager::Instance()->dataModel.winStreakTimePoint);
}

// A streak at the last tier starts over, where the configuration says so, whichever mode is in force.
void PopupLevelStartCtrl::UpdateWinStreakUIGold() const
{
    GameplayManager& progress = *GameplayManager::Instance();
    const GameplayCfModel& config = progress.configModel;
    // Needs at least one gold tier, since back() has no meaning on an empty list. With a last tier
    // of 10, a streak of 10 is reset here if the configuration asks for it, and the points are
    // read again below, so the panel shows the value after the reset.
    if (progress.dataModel.winStreakPoint >= config.winStreakGoldLevel.back() && config.resetWinStreakGoldWhenMax)
        progress.ResetWinStreakReward();
    objWinStreakGold.Show(progress.dataModel.winStreakPoint);
}

void PopupLevelStartCtrl::OpenPopupWinStreakInfo()
{
    OpenPopup<PopupWinStreakInfoCtrl>(ReopenAction());
    popupCtrl.CloseScale();
}

void PopupLevelStartCtrl::PlayLevel()
{
    if (popupCtrl.OnAction())
        return;
    // Checked before either screen is switched, so that a player without hearts stays where they
    // were.
    if (CurrencyManager::Instance()->dataModel.heart <= 0) {
        OpenPopup<PopupBuyHeartCtrl>(ReopenAction());
        popupCtrl.CloseScale();
        return;
    }

    GameUIGameplayCtrl::Instance()->SetActive(true);
    GameUIHomeCtrl::Instance()->SetActive(false);
    GameplayController::Instance()->PlayCampaign();
    popupCtrl.CloseScale();
}

Action PopupLevelStartCtrl::ReopenAction() const
{
    // Captures nothing: the new popup reads the selected level again. Passing false keeps its
    // backdrop, even if this one was opened from the splash.
    return [] { OpenPopup<PopupLevelStartCtrl>(false); };
}

}
