/*
 * Asks for confirmation before a running level is given up. Open fits the title, badges and layout
 * to the mode, the hearts, the banners and the race panel. Confirming books the loss, clears the
 * board and goes home, while both other buttons lead back to the pause popup.
 */
#include "Gameplay/Popup/PopupConfirmRetreatCtrl.h"

#include "BaseGame/IaaIap/ADsManager.h"
#include "Features/Challenge/PopupChallengeCtrl.h"
#include "Features/Currency/CurrencyManager.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/GameplayManager.h"
#include "Gameplay/Popup/BannerPlace.h"
#include "Gameplay/Popup/PopupPauseGameCtrl.h"

namespace YmoGames::Mivora::inline Gameplay {

void PopupConfirmRetreatCtrl::Open()
{
    const GameplayController& level = *GameplayController::Instance();
    const GameplayMode mode = level.GetGameplayMode();
    // The campaign takes its level from the saved progress, other modes from the running level.
    // Levels count from 0, so level 0 is shown as 1; the sum below is made in 64 bits and cannot
    // overflow.
    const int32_t shownLevel =
        mode == GameplayMode::Campaign ? GameplayManager::Instance()->dataModel.levelSelected : level.LevelSelected();
    txtLevel.UpdateTextLanguage({std::to_string(int64_t{shownLevel} + 1)});

    objChallenge.SetActive(mode == GameplayMode::ChallengeCrazy);
    objHeart.SetActive(mode == GameplayMode::Campaign);
    // Endless hearts are what keeps the heart: the badge says whether one is lost.
    const bool endless = CurrencyManager::Instance()->HasEndlessHearts();
    objHeartEndless.SetActive(endless);
    objHeartMinus.SetActive(!endless);

    OnTap("btnConfirm", [this] { ConfirmRetreat(); });
    OnTap("btnCancel", [this] { CancelRetreat(); });
    OnTap("btnClose", [this] { CancelRetreat(); });
    // The banner step runs first, as its result is an argument of UpdateInLevel; room is made only
    // if that returns true.
    if (popupLevelRace.UpdateInLevel(MoveAsideForBanners(*this, posWhenShowBanner), true))
        MakeRoomForRacePanel(*this, popupContentSize_LevelRace);
    popupCtrl.OpenScale();
}

// The loss is booked without its popup, and the player goes straight home.
void PopupConfirmRetreatCtrl::ConfirmRetreat()
{
    GameplayController& level = *GameplayController::Instance();
    level.LoseGame(false);
    level.ClearMap();
    GameUIGameplayCtrl::Instance()->BackHome();
    ADsManager::Instance()->ShowCollapBannerEndGame(false);
    popupCtrl.CloseScale();
    // Read after ClearMap and BackHome, so both must leave the mode as it was.
    if (level.GetGameplayMode() == GameplayMode::ChallengeCrazy)
        OpenPopup<PopupChallengeCtrl>(GameplayMode::ChallengeCrazy);
}

void PopupConfirmRetreatCtrl::CancelRetreat()
{
    OpenPopup<PopupPauseGameCtrl>();
    popupCtrl.CloseScale();
}

}
