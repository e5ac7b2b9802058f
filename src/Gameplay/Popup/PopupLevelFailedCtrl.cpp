#include "Gameplay/Popup/PopupLevelFailedCtrl.h"

#include "BaseGame/IaaIap/ADsManager.h"
#include "Features/Challenge/PopupChallengeCtrl.h"
#include "Features/Currency/CurrencyManager.h"
#include "Features/LevelRace/PopupLevelRaceNewCtrl.h"
#include "Features/Shop/PopupBuyHeartCtrl.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/GameplayManager.h"
#include "Gameplay/Popup/BannerPlace.h"
#include "Gameplay/Popup/LevelExit.h"
#include "Gameplay/Popup/PopupLevelStartChallengeCtrl.h"

namespace YmoGames::Mivora::inline Gameplay {

void PopupLevelFailedCtrl::Open()
{
    const GameplayController& level = *GameplayController::Instance();
    const GameplayManager& progress = *GameplayManager::Instance();
    _mode = level.GetGameplayMode();
    const bool isCampaign = _mode == GameplayMode::Campaign;
    // A challenge's level is the one that was just played.
    txtLevel.UpdateTextLanguage(
        {std::to_string((isCampaign ? progress.dataModel.levelSelected : level.LevelSelected()) + 1)});
    objChallenge.SetActive(_mode == GameplayMode::ChallengeCrazy);
    objHeart.SetActive(isCampaign);

    // The loss has taken a heart unless hearts are endless, in the intro levels as well.
    const bool isHeartKept = Now() < CurrencyManager::Instance()->dataModel.heartEndlessTime;
    objHeartEndless.SetActive(isHeartKept);
    objHeartMinus.SetActive(!isHeartKept);
    btnClosePopup.SetActive(progress.dataModel.levelHighest >= IntroEnd());

    OnTap("btnRetry", [this] { RetryLevel(); });
    OnTap("btnClosePopup", [this] { Close(); });

    if (popupLevelRace.UpdateInLevel(MoveAsideForBanners(*this, posWhenShowBanner), isCampaign))
        MakeRoomForRacePanel(*this, popupContentSize_LevelRace);
    popupCtrl.OpenScale();
}

void PopupLevelFailedCtrl::RetryLevel()
{
    if (popupCtrl.OnAction())
        return;
    if (_mode != GameplayMode::Campaign) {
        OpenPopup<PopupLevelStartChallengeCtrl>(GameplayMode::ChallengeCrazy);
    } else if (CurrencyManager::Instance()->dataModel.heart <= 0) {
        // The board stays until a level is started again; the failed popup comes back when the hearts' popup closes.
        OpenPopup<PopupBuyHeartCtrl>([] { OpenPopup<PopupLevelFailedCtrl>(); });
    } else {
        GameUIGameplayCtrl::Instance()->PlayCampaign();
    }
    ADsManager::Instance()->ShowCollapBannerEndGame(false);
    popupCtrl.CloseScale();
}

void PopupLevelFailedCtrl::Close()
{
    if (popupCtrl.OnAction())
        return;
    ReturnHome();
    // Home again, a race that has ended shows its standings.
    popupCtrl.Close(PopupAction::CloseScale, [isCampaign = _mode == GameplayMode::Campaign] {
        if (isCampaign)
            OpenPopupLevelRaceIfEnded();
    });
    if (_mode == GameplayMode::ChallengeCrazy)
        OpenPopup<PopupChallengeCtrl>(GameplayMode::ChallengeCrazy);
}

}
