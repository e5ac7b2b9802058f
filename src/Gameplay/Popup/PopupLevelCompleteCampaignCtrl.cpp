/*
 * Shows what a won campaign level earned and pays it out. Open works out the amounts and picks the
 * layout; in time mode the buttons are there at once. Otherwise a chain follows: a point flies to
 * the streak counter, a reached tier sends its gold into the reward, and ShowMenuButton makes room
 * for the buttons. _onWinStreakEffect blocks claims until that chain is through, so the amount
 * cannot be taken while it still grows. Claiming then either starts the next intro level or goes
 * home and lets the reward fly.
 */
#include "Gameplay/Popup/PopupLevelCompleteCampaignCtrl.h"

#include "BaseGame/IaaIap/ADsManager.h"
#include "Engine/Runtime.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Layout.h"
#include "Features/LevelRace/PopupLevelRaceNewCtrl.h"
#include "Features/Quest/QuestManager.h"
#include "GameUI/DropItemController.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/GameplayManager.h"
#include "Gameplay/Models/LevelCfModel.h"
#include "Gameplay/Popup/LayoutMarker.h"
#include "Gameplay/Popup/LevelExit.h"
#include "Gameplay/Popup/LevelReward.h"
#include "Tutorial/TutorialController.h"

namespace YmoGames::Mivora::inline Gameplay {

namespace {

constexpr float ResizeTime = 0.25f;
constexpr float ButtonFadeTime = 0.15f;
// More height than any popup needs, for measuring one.
constexpr float HugeRoom = 1e5f;
// A tier's gold flies as that many icons, each after the one before by the stagger.
constexpr int32_t TierFlights = 5;

}

// Markers with a banner have the same name with "_Collap" after it.
const Widget& PopupLevelCompleteCampaignCtrl::MarkerFor(std::string_view name) const
{
    // Turns "objRewardPosWSGold" into "objRewardPosWSGold_Collap" when the banner shows. It
    // depends on _showCollapBanner, so Open must set that before the first lookup.
    return Marker(_showCollapBanner ? fmt::format("{}_Collap", name) : std::string(name));
}

void PopupLevelCompleteCampaignCtrl::Open()
{
    const GameplayController& level = *GameplayController::Instance();
    const GameplayManager& progress = *GameplayManager::Instance();
    const LevelCfModel* played = level.LevelConfig();
    _level = level.LevelSelected();
    // A level without a config pays as a Normal one.
    _goldReward = progress.configModel.GetGoldWinGame(played ? played->difficultLevel : DifficultLevel::Normal);
    _ticketReward = level.TicketCollected();
    ShowGoldReward();
    txtTicketReward.SetText(fmt::format("x{}", _ticketReward));
    // With IntroEnd() at 5, the offer appears from level 6 on, counted from 0.
    btnADsX2Reward.SetActive(_level > IntroEnd());

    OnTap("btnClaim", [this] { ClaimReward(); });
    OnTap("btnADsX2Reward", [this] { AdX2Reward(); });

    RebuildLayout(menuBottomLayout.GetObject());
    _showCollapBanner = ADsManager::Instance()->ShowCollapBannerEndGame(true);
    // Must come before PlaceContent, which asks whether the race panel is active.
    popupLevelRace.UpdateInLevel(_showCollapBanner, true);

    const bool isTimeMode = progress.configModel.winStreakMode == 1;
    if (isTimeMode) {
        // The two names differ in more than the suffix, so MarkerFor cannot build them.
        PlaceContent(Marker(_showCollapBanner ? "popupContentPos_WsTime_Collap" : "popupContentSize_WsTime"));
        CopyLayoutMarker(objRewardPos, MarkerFor("objRewardPosWSTime"));
        _onWinStreakEffect = false;
        objWinStreakGold.SetVisible(false);
        menuBottomLayout.SetVisible(true);
        RebuildLayout(popupContentSize.GetObject());
        popupCtrl.OpenScale();
        return;
    }

    PlaceContent(MarkerFor("popupContentSize_WsGoldBegin"));
    CopyLayoutMarker(objRewardPos, MarkerFor("objRewardPosWSGold"));
    // Raised before the popup opens, so that no claim gets through ahead of the effect.
    _onWinStreakEffect = true;
    objWinStreakGold.SetVisible(true);
    // A streak already at the top tier is reset here, before the new point arrives, if the config
    // asks for it.
    UpdateWinStreakReward(true);
    menuBottomLayout.SetVisible(false);
    CopyLayoutMarker(_winStreakGoldBox, MarkerFor("objWinStreakGoldSize"));
    RebuildLayout(popupContentSize.GetObject());
    popupCtrl.Open(PopupAction::OpenScale, [this] { ShowWinStreakEffect(); });
}

void PopupLevelCompleteCampaignCtrl::PlaceContent(const Widget& marker)
{
    CopyLayoutMarker(popupContentSize, marker);
    if (!popupLevelRace.IsActive())
        return;
    const bool isTimeMode = GameplayManager::Instance()->configModel.winStreakMode == 1;
    // Only the position is replaced; the rest of the layout stays as the marker gave it.
    popupContentSize.GetObject().position =
        Marker(isTimeMode ? "popupContentSize_LevelRace_WsTime" : "popupContentSize_LevelRace_WsGold")
            .GetObject()
            .position;
}

void PopupLevelCompleteCampaignCtrl::ShowGoldReward()
{
    txtGoldReward.SetText(fmt::format("x{}", _goldReward));
}

// Refreshes the streak panel and may first reset the saved streak, although the method is const.
// With a last tier at 10, a streak of 10 or more is reset if both the argument and the config
// allow it. The list of tiers must not be empty, as back() reads its last entry.
int32_t PopupLevelCompleteCampaignCtrl::UpdateWinStreakReward(bool resetWhenMax) const
{
    GameplayManager& progress = *GameplayManager::Instance();
    const GameplayCfModel& config = progress.configModel;
    if (resetWhenMax && config.resetWinStreakGoldWhenMax
        && progress.dataModel.winStreakPoint >= config.winStreakGoldLevel.back())
        progress.ResetWinStreakReward();
    return objWinStreakGold.Show(progress.dataModel.winStreakPoint);
}

// The streak's point flies onto the counter, and a tier that it reaches pays its gold into the level's.
void PopupLevelCompleteCampaignCtrl::ShowWinStreakEffect()
{
    _onWinStreakEffect = true;
    DropItemController::Instance()->DropItem(
        QuestManager::Instance()->configModel.iconQuestPoint, titleWinStreakPos.WorldPosition(),
        objWinStreakGold.txtWinStreakPoint.GetObject().WorldPosition(), AudioId::HeartDrop, 0, [self = Handle(this)] {
            // The point is added before the popup is checked, so it counts even if the popup has
            // gone by the time the icon lands.
            GameplayManager::Instance()->AddWinStreakPoint(1);
            if (!self)
                return;
            // No reset at this step: it would wipe out a top tier that this very point has just
            // reached, before its gold is paid.
            const int32_t tier = self->UpdateWinStreakReward(false);
            if (tier < 0)
                return self->ShowMenuButton();
            GameplayManager::Instance()->ClaimWinStreakReward(static_cast<size_t>(tier));
            self->DropGoldWinStreakToCurReward(tier);
        });
}

// Splits the tier's gold among the icons, the last one carrying the remainder: 103 gold flies as
// four times 20 and then 23, and 3 gold as four times 0 and then 3. The index must be valid for
// both the gold values and the panel's tiers.
void PopupLevelCompleteCampaignCtrl::DropGoldWinStreakToCurReward(int32_t wsIndex)
{
    const int32_t gold = GameplayManager::Instance()->configModel.winStreakGoldValue[static_cast<size_t>(wsIndex)];
    const Vec3 from = objWinStreakGold.listTier[static_cast<size_t>(wsIndex)]->iconReward.WorldPosition();
    for (int32_t k = 0; k < TierFlights; ++k) {
        const bool isLast = k + 1 == TierFlights;
        const int32_t share = isLast ? gold - (TierFlights - 1) * (gold / TierFlights) : gold / TierFlights;
        DropItemController::Instance()->DropItem(RewardIconOf(ItemType::Gold), from, iconGoldReward.WorldPosition(),
                                                 AudioId::GoldDrop, DropItemController::Stagger * k,
                                                 [self = Handle(this), share, isLast] {
                                                     if (!self)
                                                         return;
                                                     self->_goldReward += share;
                                                     self->ShowGoldReward();
                                                     if (!isLast)
                                                         return;
                                                     // The last icon starts latest. With the tier's gold
                                                     // now in the reward, a full streak may be reset, and
                                                     // the buttons can come in.
                                                     self->UpdateWinStreakReward(true);
                                                     self->ShowMenuButton();
                                                 });
    }
}

// The panel grows to make room for the buttons, which then come in.
void PopupLevelCompleteCampaignCtrl::ShowMenuButton()
{
    // The current size is kept because PlaceContent is about to change it; the growth starts from
    // here.
    const Vec2 from = popupContentSize.Size();
    const Widget& end = MarkerFor("popupContentSize_WsGoldEnd");
    PlaceContent(end);
    menuBottomLayout.SetVisible(true);
    // Visible but transparent, so that the buttons take up space in the measurement below without
    // being seen yet.
    menuBottomLayout.alpha = 0;
    // Keeps the width and leaves the height practically unbounded, which yields the height that
    // the content wants. The old size is then put back for the tween to start from.
    const Vec2 to = Measure(popupContentSize, {from.x, HugeRoom});
    popupContentSize.SetSize(from);

    GetRuntime()
        .tweens
        .Start(popupContentSize.GetObject(), ResizeTime,
               [this, from, to](float share) { popupContentSize.SetSize(glm::mix(from, to, share)); })
        .OnComplete([this, &end] {
            // The tween has set sizes by hand, so the end marker's layout is applied once more.
            // Claims open as the fade begins, not when it ends.
            PlaceContent(end);
            FadeTo(menuBottomLayout, 1, ButtonFadeTime);
            _onWinStreakEffect = false;
        });
}

void PopupLevelCompleteCampaignCtrl::ClaimReward()
{
    if (popupCtrl.OnAction() || _onWinStreakEffect)
        return;
    ClaimReward(_goldReward, _ticketReward);
}

void PopupLevelCompleteCampaignCtrl::AdX2Reward()
{
    // The same gate as for the plain claim: the amounts are doubled at the tap, so the tier's gold
    // must already be in. A reward of 50 gold and 4 tickets is passed on as 100 and 8.
    if (popupCtrl.OnAction() || _onWinStreakEffect)
        return;
    // The reward carries its amounts, and is paid even if the popup should have gone meanwhile.
    ADsManager::Instance()->ShowRewarded(
        AdsPos::x2_reward,
        [self = Handle(this), gold = 2 * _goldReward, tickets = 2 * _ticketReward, isIntro = _level < IntroEnd()] {
            // Calls the version with amounts, which has no gate of its own and also leaves the
            // level; without the popup only the payment is made.
            if (self)
                self->ClaimReward(gold, tickets);
            else
                ClaimLevelReward(gold, tickets, CurrencyUsePos::win_campaign, isIntro);
        });
}

void PopupLevelCompleteCampaignCtrl::ClaimReward(int32_t goldReward, int32_t ticketReward)
{
    const bool isIntro = _level < IntroEnd();
    if (isIntro) {
        ClaimLevelReward(goldReward, ticketReward, CurrencyUsePos::win_campaign, true);
        // The win has moved the selected level on; the next start clears this board.
        GameUIGameplayCtrl::Instance()->PlayCampaign();
        ADsManager::Instance()->ShowCollapBannerEndGame(false);
        popupCtrl.CloseScale();
        return;
    }
    // Home first, so that the icons fly to counters on screen, and land after the board has settled what it owed.
    ReturnHome();
    ClaimLevelReward(goldReward, ticketReward, CurrencyUsePos::win_campaign, false);
    // The race popup gets its turn only if no tutorial starts. The action captures nothing, so it
    // needs nothing from the closing popup.
    popupCtrl.Close(PopupAction::CloseScale, [] {
        if (!TutorialController::Instance()->CheckAndPlayTutFeatureEndGame())
            OpenPopupLevelRaceIfEnded();
    });
}

}
