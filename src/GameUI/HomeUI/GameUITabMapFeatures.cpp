// The map tab's pack offers and feature buttons.
#include "BaseGame/Common/LocalClock.h"
#include "BaseGame/Localization/LocalizationManager.h"
#include "Features/AfkReward/AfkRewardManager.h"
#include "Features/AfkReward/PopupAfkRewardCtrl.h"
#include "Features/BattlePass/BattlePassManager.h"
#include "Features/BattlePass/PopupBattlePassCtrl.h"
#include "Features/Challenge/ChallengeManager.h"
#include "Features/Challenge/PopupChallengeCtrl.h"
#include "Features/EventSpin/EventSpinManager.h"
#include "Features/EventSpin/PopupEventSpinCtrl.h"
#include "Features/LevelRace/LevelRaceManager.h"
#include "Features/LevelRace/PopupLevelRaceNewCtrl.h"
#include "Features/Mailbox/MailboxManager.h"
#include "Features/Mailbox/PopupMailboxCtrl.h"
#include "Features/Quest/PopupDailyQuestCtrl.h"
#include "Features/Quest/QuestManager.h"
#include "Features/Ranking/PopupRankingCtrl.h"
#include "Features/Ranking/RankingManager.h"
#include "Features/Roulette/PopupRouletteCtrl.h"
#include "Features/Roulette/RouletteManager.h"
#include "Features/Shop/PopupBuyShopPackCtrl.h"
#include "Features/Shop/PopupBuyStarterPackCtrl.h"
#include "Features/Shop/PopupShopSpecialCtrl.h"
#include "Features/Shop/ShopManager.h"
#include "GameUI/HomeUI/GameUITabMapCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/GameplayManager.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Mivora::inline GameUI {

namespace {

using Cf = TutorialCfModel;

}

// Wires the features to their data. Two kinds of callback are kept apart: status methods redo
// locks, badges and icons when data or the level changes, while timer methods follow the clock.
// Each manager's Instance() is dereferenced at once, so the managers must exist before this runs.
// No Update method is called from here; the first drawing comes from UpdateUIFeatureActive() or a
// callback.
void GameUITabMapCtrl::InitUIFeature()
{
    _btnSpecialPack.Init(&Cf::levelUnlockShopSpecial, [] { OpenPopup<PopupShopSpecialCtrl>(false); });
    _btnDailyQuest.Init(&Cf::levelUnlockDailyQuest, [] { OpenPopup<PopupDailyQuestCtrl>(-1, false); });
    _btnRoulette.Init(&Cf::levelUnlockRouletteSpin, [] { OpenPopup<PopupRouletteCtrl>(); });
    _btnAfkReward.Init(&Cf::levelUnlockAfkReward, [] { OpenPopup<PopupAfkRewardCtrl>(); });
    _btnRanking.Init(&Cf::levelUnlockBadgeLeague, [] { OpenPopup<PopupRankingCtrl>(false); });
    _btnLevelRace.Init(&Cf::levelUnlockLevelRace, [] { OpenPopupLevelRace(); });
    _btnChallenge.Init(&Cf::levelUnlockChallenge, [] { OpenPopup<PopupChallengeCtrl>(GameplayMode::ChallengeCrazy); });
    _iconEventSpin.Init(&Cf::levelUnlockEventSpin, [] { OpenPopup<PopupEventSpinCtrl>(); });

    ShopManager& shop = *ShopManager::Instance();
    GameplayManager& progress = *GameplayManager::Instance();
    shop.AddCallbackBuyShopPack(*this, [this] { UpdateRemoveADsStatus(); });
    progress.AddCallbackChangeLevelData(*this, [this] { UpdateStaterPackStatus(); });
    // A purchase reaches the pack icons by two ways: the callback above that calls
    // UpdateRemoveADsStatus(), and this one, which sets the starter icon and then calls the same
    // method. The mini pack therefore comes out right whichever of the two runs last.
    shop.AddCallbackBuyShopPack(*this, [this] { UpdateStaterPackStatus(); });
    shop.AddCallbackTimerPack(*this, [this] { UpdateStaterPackTime(); });
    progress.AddCallbackChangeLevelData(*this, [this] { UpdateSpecialPackStatus(); });
    shop.AddCallbackBuyShopPack(*this, [this] { UpdateSpecialPackStatus(); });
    shop.AddCallbackTimerPack(*this, [this] { UpdateSpecialPackTime(); });
    _iconMailbox.Get<Button>()->onClick.Add(*this, [] { OpenPopup<PopupMailboxCtrl>(false); });
    MailboxManager::Instance()->AddCallbackMailbox(*this, [this] { UpdateMailboxStatus(); });
    QuestManager& quests = *QuestManager::Instance();
    progress.AddCallbackChangeLevelData(*this, [this] { UpdateDailyQuestStatus(); });
    quests.AddCallbackDailyGift(*this, [this] { UpdateDailyQuestStatus(); });
    quests.AddCallbackDailyQuestReward(*this, [this] { UpdateDailyQuestStatus(); });
    quests.AddCallbackDailyQuestData(*this, [this] { UpdateDailyQuestStatus(); });
    progress.AddCallbackChangeLevelData(*this, [this] { UpdateRouletteStatus(); });
    RouletteManager::Instance()->AddCallbackData(*this, [this] { UpdateRouletteStatus(); });
    progress.AddCallbackChangeLevelData(*this, [this] { UpdateBattlePassStatus(); });
    BattlePassManager::Instance()->AddCallbackData(*this, [this] { UpdateBattlePassStatus(); });
    _btnBattlePass.onClick.Add(*this, [] { OpenPopup<PopupBattlePassCtrl>(); });
    AfkRewardManager& afk = *AfkRewardManager::Instance();
    progress.AddCallbackChangeLevelData(*this, [this] { UpdateAfkRewardStatus(); });
    afk.AddCallbackAfkReward(*this, [this] { UpdateAfkRewardStatus(); });
    afk.AddCallbackTime(*this, [this] { UpdateAfkRewardTimer(); });
    RankingManager& league = *RankingManager::Instance();
    progress.AddCallbackChangeLevelData(*this, [this] { UpdateRankingStatus(); });
    league.AddCallbackRanking(*this, [this] { UpdateRankingStatus(); });
    league.AddCallbackTimer(*this, [this] { UpdateRankingTimer(); });
    LevelRaceManager& race = *LevelRaceManager::Instance();
    progress.AddCallbackChangeLevelData(*this, [this] { UpdateLevelRaceStatus(); });
    race.AddCallbackUpdateData(*this, [this] { UpdateLevelRaceStatus(); });
    race.AddCallbackUpdateTime(*this, [this] { UpdateLevelRaceTime(); });
    progress.AddCallbackChangeLevelData(*this, [this] { UpdateChallengeStatus(); });
    ChallengeManager::Instance()->AddCallbackChangeLevelData(*this, [this] { UpdateChallengeStatus(); });
    EventSpinManager& wheel = *EventSpinManager::Instance();
    progress.AddCallbackChangeLevelData(*this, [this] { UpdateEventSpinStatus(); });
    wheel.AddCallbackShopPack(*this, [this] { UpdateEventSpinStatus(); });
    wheel.AddCallbackSpin(*this, [this] { UpdateEventSpinStatus(); });
    wheel.AddCallbackQuest(*this, [this] { UpdateEventSpinStatus(); });
    wheel.AddCallbackRewardPoint(*this, [this] { UpdateEventSpinStatus(); });
    wheel.AddCallbackTime(*this, [this] { UpdateEventSpinTimer(); });
}

// Brings every feature of the tab up to date in one pass. The methods called here do nothing while
// IsActive() is false, so the tab must be active first. Where a feature has both, status goes
// before timer, because the timer relies on the lock or the icon that the status method has just
// settled.
void GameUITabMapCtrl::UpdateUIFeatureActive()
{
    UpdateRemoveADsStatus();
    UpdateStaterPackStatus();
    UpdateStaterPackTime();
    UpdateSpecialPackStatus();
    UpdateSpecialPackTime();
    UpdateMailboxStatus();
    UpdateDailyQuestStatus();
    UpdateRouletteStatus();
    UpdateBattlePassStatus();
    UpdateAfkRewardStatus();
    UpdateAfkRewardTimer();
    UpdateRankingStatus();
    UpdateRankingTimer();
    UpdateLevelRaceStatus();
    UpdateLevelRaceTime();
    UpdateChallengeStatus();
    UpdateEventSpinStatus();
    UpdateEventSpinTimer();
}

// With ads removed, the super pack takes the place of that offer; the mini pack stands in for the starter pack. An
// offer whose packs have all been taken as often as they may be goes, rather than open an empty popup.
void GameUITabMapCtrl::UpdateRemoveADsStatus()
{
    // Callbacks can also arrive while the tab is hidden. They are dropped here, and
    // UpdateUIFeatureActive() makes up for them.
    if (!IsActive())
        return;
    // Set first, since the super pack below reads this icon's own flag. With removeAd true this
    // icon goes off and the super pack may show; with it false the super pack stays off, whatever
    // is on offer.
    _iconRemoveADsPack.SetActive(!ShopManager::Instance()->dataModel.removeAd);
    _iconMiniPack.SetActive(!_iconStarterPack.IsActiveSelf()
                            && PopupBuyShopPackCtrl::HasPackOnOffer<PopupBuyMiniPackCtrl>());
    _iconSuperPack.SetActive(!_iconRemoveADsPack.IsActiveSelf()
                             && PopupBuyShopPackCtrl::HasPackOnOffer<PopupBuySuperPackCtrl>());
    _iconVipPack.SetActive(PopupBuyShopPackCtrl::HasPackOnOffer<PopupBuyVipPackCtrl>());
}

void GameUITabMapCtrl::UpdateStaterPackStatus()
{
    if (!IsActive())
        return;
    _iconStarterPack.SetActive(ShopManager::Instance()->StaterPackIsExisted());
    // Must come after the icon is set: a starter pack that has just gone makes room for the mini
    // pack in the same call.
    UpdateRemoveADsStatus();
}

// Counts the starter offer down and closes it when its time is up. A hidden icon stops the method
// at its first check, so an offer that is not on show neither ticks nor opens a popup.
void GameUITabMapCtrl::UpdateStaterPackTime()
{
    if (!IsActive() || !_iconStarterPack.IsActiveSelf())
        return;
    const ShopManager& shop = *ShopManager::Instance();
    const ShopPackCfModel* pack = shop.configModel.GetPackConfig(PackSku::starterpack3);
    // The offer ends at createdTime plus existTime. Created at 1000 with an existTime of 600, it
    // has 100 left at 1500 and 0 at 1600. Without a configuration for the pack, left is 0 and the
    // offer closes at once.
    const int64_t left = pack ? shop.dataModel.createdTime + pack->existTime - Now() : 0;
    // The offer says its last word once its time is out.
    if (left < 1) {
        // The icon goes off before the popup opens, so the next tick stops at the check above and
        // does not open the popup again.
        _iconStarterPack.SetActive(false);
        OpenPopup<PopupBuyStarterPackCtrl>(false);
    }
    // A tick may come late and find left at -3; the clamp turns that into 0 for the text.
    _txtStarterPackTimeLeft.SetText(YmoUtils::FormatTimeDayHourOrHourMinuteOrMinuteSecond(std::max<int64_t>(left, 0)));
}

void GameUITabMapCtrl::UpdateSpecialPackStatus()
{
    if (!IsActive())
        return;
    // UpdateLock() gives back whether the button is open, and the badge is tied to that, so a
    // locked button carries none even if the shop reports news.
    const bool unlocked = _btnSpecialPack.UpdateLock();
    _btnSpecialPack.notify.SetActive(unlocked && ShopManager::Instance()->notifySpecialPack);
}

// The special offers change with the week.
void GameUITabMapCtrl::UpdateSpecialPackTime()
{
    if (!IsActive() || !_btnSpecialPack.IsUnlocked())
        return;
    const YmoUtils::LocalTime now = ToLocalTime(Now());
    // Both ends are local times, so the week turns by the player's own clock, and the countdown
    // starts afresh with each new week.
    const int64_t left = (YmoUtils::GetEndOfWeekLocal(now) - now).count();
    _btnSpecialPack.txtLabel.SetText(YmoUtils::FormatTimeDayHourOrHourMinuteOrMinuteSecond(left));
}

// The badge says that a gift, a quest or a milestone waits.
void GameUITabMapCtrl::UpdateDailyQuestStatus()
{
    if (!IsActive())
        return;
    const QuestManager& quests = *QuestManager::Instance();
    const bool unlocked = _btnDailyQuest.UpdateLock();
    _btnDailyQuest.notify.SetActive(unlocked && (quests.notifyDailyGift || quests.notifyDailyQuest));
}

// The mailbox shows itself only while a mail waits to be opened.
void GameUITabMapCtrl::UpdateMailboxStatus()
{
    if (!IsActive())
        return;
    const bool hasNews = MailboxManager::Instance()->notifyMailbox;
    _iconMailbox.SetActive(hasNews);
    _notifyMailbox.SetActive(hasNews);
}

// The ad badge stands in for the spin badge once only ad spins are left.
void GameUITabMapCtrl::UpdateRouletteStatus()
{
    if (!IsActive())
        return;
    const bool unlocked = _btnRoulette.UpdateLock();
    const RouletteManager& roulette = *RouletteManager::Instance();
    _btnRoulette.notify.SetActive(unlocked && roulette.hasNotify);
    // The two badges exclude each other. With hasNotify true only the spin badge shows; with it
    // false and hasNotifyAd true only the ad badge; with both false neither.
    _notifyRouletteAd.SetActive(unlocked && !roulette.hasNotify && roulette.hasNotifyAd);
    _sliderSpinBonusCounter.GetObject().SetActive(unlocked);
    if (!unlocked)
        return;
    const int32_t goal = roulette.configModel.numbLevelBonusSpin;
    const int32_t counter = roulette.dataModel.spinBonusCounter;
    _sliderSpinBonusCounter.SetRange(0, static_cast<float>(goal));
    // The bar is capped at the goal while the text keeps the real count. With a goal of 10, a
    // counter of 7 gives a bar at 7 and "7/10"; a counter of 12 gives a full bar and "12/10".
    _sliderSpinBonusCounter.SetValue(static_cast<float>(std::min(counter, goal)));
    _txtSpinBonusCounter.SetText(fmt::format("{}/{}", counter, goal));
}

void GameUITabMapCtrl::UpdateAfkRewardStatus()
{
    if (!IsActive())
        return;
    const bool unlocked = _btnAfkReward.UpdateLock();
    _btnAfkReward.notify.SetActive(unlocked && AfkRewardManager::Instance()->notifyAfkReward);
}

// Until the free treat is back, the button counts down to it.
void GameUITabMapCtrl::UpdateAfkRewardTimer()
{
    if (!IsActive() || !_btnAfkReward.IsUnlocked())
        return;
    // afkRewardTime is the moment at which the treat is back. If that is 5000 and the clock stands
    // at 4940, the label counts 60; from 5000 on it shows the ordinary text.
    const int64_t left = AfkRewardManager::Instance()->dataModel.afkRewardTime - Now();
    _btnAfkReward.txtLabel.SetText(
        left > 0 ? YmoUtils::FormatHeartTimeStatus(left)
                 : LocalizationManager::Instance()->GetTextByLanguage(TextKey::HM_TagHappyRewardLabel));
}

void GameUITabMapCtrl::UpdateChallengeStatus()
{
    if (!IsActive())
        return;
    const bool unlocked = _btnChallenge.UpdateLock();
    _btnChallenge.notify.SetActive(unlocked && ChallengeManager::Instance()->hasNotify);
}

void GameUITabMapCtrl::UpdateRankingStatus()
{
    if (!IsActive())
        return;
    const bool unlocked = _btnRanking.UpdateLock();
    _btnRanking.notify.SetActive(unlocked && RankingManager::Instance()->hasNotify);
}

// The week's countdown, and once it is over, that it has ended.
void GameUITabMapCtrl::UpdateRankingTimer()
{
    if (!IsActive() || !_btnRanking.IsUnlocked())
        return;
    // Zero already counts as ended here, unlike in UpdateLevelRaceTime(), where only a negative
    // value does.
    const int64_t left = RankingManager::Instance()->dataModel.endTime - Now();
    _btnRanking.txtLabel.SetText(left > 0
                                     ? YmoUtils::FormatTimeLeftShortest(left)
                                     : LocalizationManager::Instance()->GetTextByLanguage(TextKey::HP_Rank_TagEnded));
}

// The badge says that today's free race is there or that a result waits; the ad mark, that a race can be started.
void GameUITabMapCtrl::UpdateLevelRaceStatus()
{
    if (!IsActive())
        return;
    const bool unlocked = _btnLevelRace.UpdateLock();
    const LevelRaceManager& race = *LevelRaceManager::Instance();
    _btnLevelRace.notify.SetActive(unlocked && race.hasNotify);
    // The ad mark gives way to the badge: it needs hasNotify to be false, so the two are not on
    // together.
    _notifyLevelRaceAd.SetActive(unlocked && !race.hasNotify && race.hasNotifyAd);
    // The label depends on showNewRace as well as on the clock, so it is redrawn with the data and
    // does not wait for the next tick.
    UpdateLevelRaceTime();
}

void GameUITabMapCtrl::UpdateLevelRaceTime()
{
    if (!IsActive() || !_btnLevelRace.IsUnlocked())
        return;
    const LevelRaceManager& race = *LevelRaceManager::Instance();
    const int64_t left = race.TimeLeft();
    const LocalizationManager& texts = *LocalizationManager::Instance();
    // The order of the tests matters. showNewRace wins over the clock, so the plain label shows
    // even when TimeLeft() is negative. Without it, -1 reads as ended, while 0 and above are still
    // counted down.
    if (race.dataModel.showNewRace)
        _btnLevelRace.txtLabel.SetText(texts.GetTextByLanguage(TextKey::HM_TagLevelRaceLabel));
    else if (left < 0)
        _btnLevelRace.txtLabel.SetText(texts.GetTextByLanguage(TextKey::HP_LevelRace_LabelEnded));
    else
        _btnLevelRace.txtLabel.SetText(YmoUtils::FormatTimeDayHourOrHourMinuteOrMinuteSecond(left));
}

// The pass has no lock: its panel stands above the Play button only once it is open, and the layout makes room.
void GameUITabMapCtrl::UpdateBattlePassStatus()
{
    if (!IsActive())
        return;
    const bool unlocked = TutorialManager::IsUnlocked(TutorialManager::Instance()->configModel.levelUnlockBattlePass);
    _objBattlePass.SetActive(unlocked);
    if (!unlocked)
        return;

    const BattlePassManager& pass = *BattlePassManager::Instance();
    const BattlePassDbModel& data = pass.dataModel;
    _notifyBattlePass.SetActive(pass.hasNotify || pass.isEndSeason);
    // Handled apart because the ordinary path shows levelCompleted + 1, which would pass the last
    // level. With all of 30 levels completed that would read 31; here the label stays at 30 and
    // the bar is full at 1 of 1.
    if (pass.IsAllLevelsCompleted()) {
        _txtBattlePassLevel.SetText(std::to_string(pass.configModel.LevelCount()));
        _txtBattlePassPoint.SetText(
            LocalizationManager::Instance()->GetTextByLanguage(TextKey::HP_BattlePass_PointMAXLabel));
        _sliderBattlePassPoint.SetRange(0, 1);
        _sliderBattlePassPoint.SetValue(1);
        return;
    }
    const int32_t needed = pass.PointNeeded();
    // levelCompleted counts finished levels, so the label shows the one in progress: 4 finished
    // gives 5. With 120 points of 300 needed, the text is "120/300" and the bar stands at 120 in a
    // range of 0 to 300.
    _txtBattlePassLevel.SetText(std::to_string(data.levelCompleted + 1));
    _txtBattlePassPoint.SetText(fmt::format("{}/{}", data.levelPoint, needed));
    _sliderBattlePassPoint.SetRange(0, static_cast<float>(needed));
    _sliderBattlePassPoint.SetValue(static_cast<float>(data.levelPoint));
}

// The event wheel runs, but nothing on the home screen leads to it.
void GameUITabMapCtrl::UpdateEventSpinStatus()
{
    if (IsActive())
        _iconEventSpin.GetObject().SetActive(false);
}

// The event's month, counted down; a new month counts down to its own end.
void GameUITabMapCtrl::UpdateEventSpinTimer()
{
    if (!IsActive() || !_iconEventSpin.IsUnlocked())
        return;
    const int64_t now = Now();
    // The end of the season is kept between ticks and worked out again only once it has passed.
    // With 900 stored, the label shows 0 at 900, and at 901 a new end is fetched before the
    // subtraction.
    if (_refreshTimeEventSpin < now)
        _refreshTimeEventSpin = EventSpinManager::EndOfSeason(now);
    _iconEventSpin.txtLabel.SetText(YmoUtils::FormatTimeDayHourOrHourMinuteOrMinuteSecond(_refreshTimeEventSpin - now));
}

}
