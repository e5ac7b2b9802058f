/*
 * Fills the shared level-start popup for a challenge: the mode given to Open selects the level
 * number, the label and the button. PlayLevel starts the level and closes both this popup and the
 * challenge list behind it.
 */
#include "Gameplay/Popup/PopupLevelStartChallengeCtrl.h"

#include "Features/Challenge/ChallengeManager.h"
#include "Features/Challenge/PopupChallengeCtrl.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/PopupController.h"

namespace YmoGames::Mivora::inline Gameplay {

void PopupLevelStartChallengeCtrl::Open(GameplayMode mode)
{
    _levelMode = mode;
    const ChallengeDbModel& record = ChallengeManager::Instance()->dataModel;
    // The record counts from zero and the title from one, so a stored 4 reads as level 5.
    _levelChallenge = mode == GameplayMode::ChallengeCrazy ? record.levelCrazySelected : record.levelNightmareSelected;
    txtLevel.UpdateTextLanguage({std::to_string(_levelChallenge + 1)});
    OpenBase();
    OnTap("btnLevelCrazy", [this] { PlayLevel(); });
    OnTap("btnLevelNightmare", [this] { PlayLevel(); });

    const bool isCrazy = mode == GameplayMode::ChallengeCrazy;
    lbLevelCrazy.SetActive(isCrazy);
    btnLevelCrazy.SetActive(isCrazy);
    lbLevelNightmare.SetActive(mode == GameplayMode::ChallengeNightmare);
    btnLevelNightmare.SetActive(mode == GameplayMode::ChallengeNightmare);
    popupCtrl.OpenScale();
}

void PopupLevelStartChallengeCtrl::PlayLevel()
{
    // The playable check runs only when the popup is not busy; if it fails, the popup stays open.
    if (popupCtrl.OnAction() || !PopupChallengeCtrl::CheckChosenLevelPlayable())
        return;
    GameUIGameplayCtrl::Instance()->PlayChallengeCrazy();
    // The list need not be open, so its instance may be null.
    if (PopupChallengeCtrl* list = PopupChallengeCtrl::Instance())
        list->ClosePopup();
    popupCtrl.CloseScale();
}

Action PopupLevelStartChallengeCtrl::ReopenAction() const
{
    // Captures the mode by value and not the popup, which may be gone when this runs.
    return [mode = _levelMode] { OpenPopup<PopupLevelStartChallengeCtrl>(mode); };
}

}
