/*
 * Keeps the monthly wheel's record in step with its configuration and the local calendar. Claims
 * and takings test their rule, alter dataModel and then Commit with the callback of their area,
 * whose hook recomputes the tab's badge. The record's lists are addressed straight by configured
 * index, which holds because the constructor checks the numbering and Repair fits the lists to the
 * configuration. StartUpdateTimer sets the badges and starts the check, run every second, that
 * rolls over day, week and month.
 */
#include "Features/EventSpin/EventSpinManager.h"

#include "BaseGame/Common/NetworkPause.h"
#include "BaseGame/Database/ConfigAsset.h"
#include "Engine/Runtime.h"

namespace YmoGames::Mivora::inline EventSpin {

namespace {

constexpr std::string_view ConfigPath = "config/eventspin.json";

// The record's lists are addressed by these indexes, so each list must number its items by their places.
void CheckNumbering(const auto& items, std::string_view what)
{
    for (size_t place = 0; place < items.size(); ++place) {
        if (items[place].index != static_cast<int32_t>(place))
            throw Error("{} gives {} {} the index {}", ConfigPath, what, place, items[place].index);
    }
}

void CheckConfig(const EventSpinCfModel& config)
{
    CheckNumbering(config.listQuest, "quest");
    CheckNumbering(config.listSpinItem, "prize");
    CheckNumbering(config.listRewardByPoint, "milestone");
    CheckNumbering(config.listShopPack, "pack");
    for (const EventQuestCfModel& quest : config.listQuest) {
        // One step number addresses both lists, so they must be equally long. An empty quest would
        // count as complete from the start.
        if (quest.listTarget.empty() || quest.listTarget.size() != quest.listTicket.size())
            throw Error("{} gives quest {} {} targets for {} rewards", ConfigPath, quest.index, quest.listTarget.size(),
                        quest.listTicket.size());
        // Equal neighbours pass, so 5, 5, 10 is accepted. A first target of at least 1 keeps a
        // quest with a counter of 0 from being claimable.
        if (!std::ranges::is_sorted(quest.listTarget) || quest.listTarget.front() < 1)
            throw Error("{} gives quest {} targets that do not rise from 1", ConfigPath, quest.index);
    }
    for (const EventSpinItemCfModel& prize : config.listSpinItem) {
        if (prize.rate < 0)
            throw Error("{} gives prize {} the rate {}", ConfigPath, prize.index, prize.rate);
    }
}

YmoUtils::LocalTime LocalNow()
{
    return ToLocalTime(Now());
}

}

EventSpinManager::EventSpinManager(Object& object)
    : FeatureManager(object)
    , configModel(LoadConfig<EventSpinCfModel>(GetRuntime().assets, "eventspin"))
{
    CheckConfig(configModel);
    _callbackQuest.beforeInvoke = [this] { UpdateNotifyQuest(); };
    // Tickets and points both feed the one spin badge, hence the same update on two callbacks.
    _callbackSpin.beforeInvoke = [this] { UpdateNotifySpin(); };
    _callbackRewardPoint.beforeInvoke = [this] { UpdateNotifySpin(); };
    _callbackShopPack.beforeInvoke = [this] { UpdateNotifyShop(); };
}

int32_t EventSpinManager::SeasonOf(UnixTime time)
{
    const std::chrono::year_month_day date = YmoUtils::GetDate(ToLocalTime(time));
    // May 2025 gives 2025 * 100 + 5 = 202505, so the same month of another year is a different
    // season.
    return static_cast<int32_t>(date.year()) * 100 + static_cast<int32_t>(static_cast<unsigned>(date.month()));
}

// Summer time may begin or end before the month does, so the offset is taken at the end itself.
UnixTime EventSpinManager::EndOfSeason(UnixTime time)
{
    const YmoUtils::LocalTime local = ToLocalTime(time);
    const UnixTime guess = time + (YmoUtils::GetEndOfMonthLocal(local) - local).count();
    // With an offset of 3600 now and 7200 at the end of the month, the guess lies an hour too
    // late, and 3600 - 7200 takes that hour off again.
    return guess + Services().clock.UtcOffsetAt(time) - Services().clock.UtcOffsetAt(guess);
}

// Unlike StartSeason alone, which Repair uses, this also pushes the new record and tells the
// listeners of all four areas.
void EventSpinManager::ResetData()
{
    StartSeason();
    Push();
    InvokeCallbackQuest();
    InvokeCallbackSpin();
    InvokeCallbackRewardPoint();
    InvokeCallbackShopPack();
}

void EventSpinManager::StartSeason()
{
    const LocalDay today = LocalDay::Today();
    dataModel.season = SeasonOf(Now());
    dataModel.dayNow = today.dayOfYear;
    dataModel.yearNow = today.year;
    dataModel.weekNow = YmoUtils::GetIso8601WeekOfYear(LocalNow());
    dataModel.spinTicket = 0;
    dataModel.rewardPoint = 0;
    // The assign calls set the size as well as the zeros, so the lists fit the current
    // configuration whatever length they had before.
    dataModel.listQuestCounter.assign(configModel.listQuest.size(), 0);
    dataModel.listQuestStep.assign(configModel.listQuest.size(), 0);
    dataModel.listRewardByPointStatus.assign(configModel.listRewardByPoint.size(), false);
    dataModel.listShopPackCounter.assign(configModel.listShopPack.size(), 0);
}

void EventSpinManager::StartUpdateTimer()
{
    // The badges start as false and are otherwise recomputed by the callback hooks, so they are
    // worked out once here from the loaded record.
    UpdateNotifyShop();
    UpdateNotifySpin();
    UpdateNotifyQuest();
    StartRoutine(IEEverySecond([this] { UpdateTimer(); }));
}

void EventSpinManager::ChangeQuestCounter(QuestType type, int64_t value)
{
    // Every quest of this type advances, not just the first. Claiming a step leaves the counter
    // alone, so targets count from the start of the season: with targets 3 and 10, seven more are
    // needed after the first step.
    for (const EventQuestCfModel& quest : configModel.listQuest) {
        if (quest.type == type)
            AddSaturating(dataModel.listQuestCounter[quest.index], value);
    }
    Commit(_callbackQuest);
}

void EventSpinManager::ChangeSpinTicket(int32_t value)
{
    AddSaturating(dataModel.spinTicket, value);
    Commit(_callbackSpin);
}

void EventSpinManager::ChangeRewardPoint(int32_t value)
{
    AddSaturating(dataModel.rewardPoint, value);
    Commit(_callbackRewardPoint);
}

void EventSpinManager::ChangeSpinTicket(int32_t value, int32_t ofSeason)
{
    if (ofSeason == dataModel.season)
        ChangeSpinTicket(value);
}

void EventSpinManager::ChangeRewardPoint(int32_t value, int32_t ofSeason)
{
    if (ofSeason == dataModel.season)
        ChangeRewardPoint(value);
}

void EventSpinManager::ChangeSkipAnim()
{
    Store(dataModel.skipAnim, !dataModel.skipAnim);
}

bool EventSpinManager::ClaimQuestReward(int32_t index)
{
    if (!IsQuestClaimable(configModel.listQuest[index]))
        return false;
    // One claim moves one step, so a counter of 10 against targets 3 and 10 takes two claims. The
    // tickets earned are those of the step before this line; afterwards QuestStep already names
    // the next one.
    ++dataModel.listQuestStep[index];
    Commit(_callbackQuest);
    return true;
}

bool EventSpinManager::ClaimRewardByPoint(int32_t index)
{
    if (!IsRewardByPointClaimable(configModel.listRewardByPoint[index]))
        return false;
    dataModel.listRewardByPointStatus[index] = true;
    Commit(_callbackRewardPoint);
    return true;
}

bool EventSpinManager::BuyShopPack(int32_t index)
{
    if (IsShopPackSoldOut(configModel.listShopPack[index]))
        return false;
    AddSaturating(dataModel.listShopPackCounter[index], 1);
    Commit(_callbackShopPack);
    return true;
}

bool EventSpinManager::SpendSpinTicket()
{
    if (dataModel.spinTicket < 1)
        return false;
    ChangeSpinTicket(-1);
    return true;
}

int32_t EventSpinManager::QuestStep(const EventQuestCfModel& quest) const
{
    return dataModel.listQuestStep[quest.index];
}

bool EventSpinManager::IsQuestComplete(const EventQuestCfModel& quest) const
{
    return QuestStep(quest) >= std::ssize(quest.listTarget);
}

bool EventSpinManager::IsQuestClaimable(const EventQuestCfModel& quest) const
{
    // The completeness test must come first: a complete quest of 3 targets is on step 3, which is
    // past the end of listTarget.
    return !IsQuestComplete(quest) && dataModel.listQuestCounter[quest.index] >= quest.listTarget[QuestStep(quest)];
}

bool EventSpinManager::IsRewardByPointClaimed(const EventRewardByPointCfModel& milestone) const
{
    return dataModel.listRewardByPointStatus[milestone.index];
}

bool EventSpinManager::IsRewardByPointClaimable(const EventRewardByPointCfModel& milestone) const
{
    return !IsRewardByPointClaimed(milestone) && dataModel.rewardPoint >= milestone.point;
}

int32_t EventSpinManager::ShopPackLeft(const EventShopPackCfModel& pack) const
{
    return pack.limit - dataModel.listShopPackCounter[pack.index];
}

bool EventSpinManager::IsShopPackSoldOut(const EventShopPackCfModel& pack) const
{
    return pack.limitType != EventShopPackLimitType::None && ShopPackLeft(pack) < 1;
}

// Only the ad pack calls for the player's attention; the others wait for a visit.
void EventSpinManager::UpdateNotifyShop()
{
    hasNotifyShop = std::ranges::any_of(configModel.listShopPack, [this](const EventShopPackCfModel& pack) {
        return pack.sku == PackSku::eventspinad && ShopPackLeft(pack) > 0;
    });
}

void EventSpinManager::UpdateNotifySpin()
{
    hasNotifySpin = dataModel.spinTicket > 0
                 || std::ranges::any_of(configModel.listRewardByPoint,
                                        [this](const auto& milestone) { return IsRewardByPointClaimable(milestone); });
}

void EventSpinManager::UpdateNotifyQuest()
{
    hasNotifyQuest =
        std::ranges::any_of(configModel.listQuest, [this](const auto& quest) { return IsQuestClaimable(quest); });
}

void EventSpinManager::ResetDataNewDay()
{
    const LocalDay today = LocalDay::Today();
    dataModel.dayNow = today.dayOfYear;
    dataModel.yearNow = today.year;
    for (const EventShopPackCfModel& pack : configModel.listShopPack) {
        if (pack.limitType == EventShopPackLimitType::Day)
            dataModel.listShopPackCounter[pack.index] = 0;
    }
}

void EventSpinManager::ResetDataNewWeek()
{
    dataModel.weekNow = YmoUtils::GetIso8601WeekOfYear(LocalNow());
    // Month packs need no roll-over of their own, since StartSeason clears the counters of all
    // packs.
    for (const EventShopPackCfModel& pack : configModel.listShopPack) {
        if (pack.limitType == EventShopPackLimitType::Week)
            dataModel.listShopPackCounter[pack.index] = 0;
    }
}

// Weeks follow one another without a gap, so a later day in a week of another number is in a later week, also when
// the number starts again at 1 in January.
bool EventSpinManager::IsLaterWeek(LocalDay today, int32_t week) const
{
    // This compares against the stored day, so it must run before ResetDataNewDay overwrites it.
    // Going from week 52 to week 1 counts as later because the date has advanced, while a clock
    // set back fails the date test.
    return LocalDay{dataModel.yearNow, dataModel.dayNow} < today && dataModel.weekNow != week;
}

// A month that ends while the game runs starts the new season at once. Within a season only later days and weeks
// count, so that a clock set back gives no pack twice.
void EventSpinManager::UpdateTimer()
{
    // ResetData stamps the record with the current day and week, so the checks below normally find
    // nothing more to roll over in the same tick.
    if (dataModel.season != SeasonOf(Now()))
        ResetData();

    const LocalDay today = LocalDay::Today();
    const int32_t week = YmoUtils::GetIso8601WeekOfYear(LocalNow());
    const bool newWeek = IsLaterWeek(today, week);
    if (newWeek)
        ResetDataNewWeek();
    // ResetDataNewWeek leaves dayNow and yearNow alone, so a Monday that starts a new week is
    // still seen here as a new day.
    const bool newDay = LocalDay{dataModel.yearNow, dataModel.dayNow} < today;
    if (newDay)
        ResetDataNewDay();

    if (newWeek || newDay) {
        // The two resets read the clock themselves. Writing back the day and week that were judged
        // above means that, if midnight falls in between, the next tick still finds the new day.
        dataModel.dayNow = today.dayOfYear;
        dataModel.weekNow = week;
        dataModel.yearNow = today.year;
        Push();
        InvokeCallbackShopPack();
    }
    InvokeCallbackTime();
}

// Behind this, every list has a place for each configured item and every step lies within its quest. A record of
// another month, whether loaded or brought back from the cloud, starts the current season.
void EventSpinManager::Repair()
{
    // This has to precede the repairs below, which then work on the new season's lists.
    if (dataModel.season != SeasonOf(Now()))
        StartSeason();

    RepairCounts(dataModel.spinTicket, dataModel.rewardPoint);
    RepairCounts(dataModel.listQuestCounter, configModel.listQuest.size());
    RepairCounts(dataModel.listQuestStep, configModel.listQuest.size());
    RepairFlags(dataModel.listRewardByPointStatus, configModel.listRewardByPoint.size());
    RepairCounts(dataModel.listShopPackCounter, configModel.listShopPack.size());
    for (const EventQuestCfModel& quest : configModel.listQuest) {
        int32_t& step = dataModel.listQuestStep[quest.index];
        // If a quest now has 3 targets and the record says step 5, the step becomes 3 and the
        // quest counts as complete.
        step = std::min(step, static_cast<int32_t>(quest.listTarget.size()));
    }

    const LocalDay today = LocalDay::Today();
    if (dataModel.dayNow != today.dayOfYear || dataModel.yearNow != today.year)
        ResetDataNewDay();
    if (dataModel.weekNow != YmoUtils::GetIso8601WeekOfYear(LocalNow()))
        ResetDataNewWeek();
}

}
