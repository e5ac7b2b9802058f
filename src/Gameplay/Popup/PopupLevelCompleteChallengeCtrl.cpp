/*
 * Settles a challenge that has been won. Open adds up the gold of the sub-levels and the collected
 * tickets, keeps both amounts in the popup and shows them. The two buttons pay either those
 * amounts or, after a rewarded ad, twice as much. Both ways meet in the ClaimReward that takes
 * amounts, which leaves the level, pays, opens the challenge list and closes the popup.
 */
#include "Gameplay/Popup/PopupLevelCompleteChallengeCtrl.h"

#include "BaseGame/IaaIap/ADsManager.h"
#include "Engine/UI/Layout.h"
#include "Features/Challenge/PopupChallengeCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/GameplayManager.h"
#include "Gameplay/Models/LevelCfModel.h"
#include "Gameplay/Popup/BannerPlace.h"
#include "Gameplay/Popup/LevelExit.h"
#include "Gameplay/Popup/LevelReward.h"

namespace YmoGames::Mivora::inline Gameplay {

void PopupLevelCompleteChallengeCtrl::Open()
{
    const GameplayController& level = *GameplayController::Instance();
    const GameplayManager& progress = *GameplayManager::Instance();
    // The loop adds to this field, so it has to start from zero; without a sub-level list it stays
    // zero. Sub-levels worth 10, 10 and 20 gold give 40.
    _goldReward = 0;
    if (const std::vector<LevelCfModel>* subLevels = level.ListLevelConfig()) {
        for (const LevelCfModel& subLevel : *subLevels)
            _goldReward += progress.configModel.GetGoldWinGame(subLevel.difficultLevel);
    }
    _ticketReward = level.TicketCollected();
    txtGoldReward.SetText(fmt::format("x{}", _goldReward));
    txtTicketReward.SetText(fmt::format("x{}", _ticketReward));

    const int32_t limit = progress.configModel.adsLimitX2Reward;
    // A negative limit means no limit. A limit of 3 shows the button with 0 to 2 uses behind it
    // and hides it at 3; a limit of 0 hides it from the start.
    btnX2Reward.SetActive(limit < 0 || progress.dataModel.adsX2RewardUsed < limit);
    OnTap("btnClaim", [this] { ClaimReward(); });
    OnTap("btnX2Reward", [this] { AdX2Reward(); });
    RebuildLayout(menuBtnLayout);

    MoveAsideForBanners(*this, posWhenShowBanner);
    popupCtrl.OpenScale();
}

void PopupLevelCompleteChallengeCtrl::ClaimReward()
{
    if (!popupCtrl.OnAction())
        ClaimReward(_goldReward, _ticketReward);
}

void PopupLevelCompleteChallengeCtrl::AdX2Reward()
{
    if (popupCtrl.OnAction())
        return;
    // The reward carries its amounts, and is paid even if the popup should have gone meanwhile.
    ADsManager::Instance()->ShowRewarded(AdsPos::x2_reward,
                                         [self = Handle(this), gold = 2 * _goldReward, tickets = 2 * _ticketReward] {
                                             // Counted when the reward arrives and not at the tap,
                                             // and before the branch, so that the use counts
                                             // whether or not the popup is still there.
                                             GameplayManager::Instance()->ChangeADsX2RewardUsed(1);
                                             if (self)
                                                 self->ClaimReward(gold, tickets);
                                             else
                                                 ClaimLevelReward(gold, tickets, CurrencyUsePos::win_challenge, false);
                                         });
}

void PopupLevelCompleteChallengeCtrl::ClaimReward(int32_t goldReward, int32_t ticketReward)
{
    // Home first, so that the icons fly to counters on screen, and land after the board has settled what it owed.
    ReturnHome();
    ClaimLevelReward(goldReward, ticketReward, CurrencyUsePos::win_challenge, false);
    OpenPopup<PopupChallengeCtrl>(GameplayMode::ChallengeCrazy);
    popupCtrl.CloseScale();
}

}
