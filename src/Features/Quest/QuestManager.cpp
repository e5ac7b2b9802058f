/*
 * Keeps the player's daily record in step with the quest configuration and the local date.
 * Progress calls change counters or points and pass the record to Commit with the callback that
 * belongs to the change, while claims first check that they are due and then set one flag. A
 * routine that runs once a second compares today with the stored date and clears the day's part of
 * the record when the date has moved on. Configuration entries index straight into the record's
 * lists, so a longer configuration needs RepairData before its entries are looked up.
 */
#include "Features/Quest/QuestManager.h"

#include "BaseGame/Common/NetworkPause.h"
#include "BaseGame/Database/ConfigAsset.h"
#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/Firebase/FirebaseManager.h"
#include "Engine/Runtime.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Mivora::inline Quest {

namespace {

// An invalid configuration in the game's own assets stops construction with an error. A remote one
// is merely refused in ReloadRemoteConfig, because there is already a valid one to go on with.
QuestCfModel LoadQuestConfig(const Assets& assets)
{
    QuestCfModel config = LoadConfig<QuestCfModel>(assets, "quest");
    if (const auto complaint = config.Complaint())
        throw Error("config/quest.json: {}", *complaint);
    return config;
}

// A flag for every day of the week, whatever the configuration lists, because the cycle reads them by day.
constexpr size_t GiftSlots = QuestCfModel::GiftCycleDays;

}

QuestManager::QuestManager(Object& object)
    : FeatureManager(object)
    , configModel(LoadQuestConfig(GetRuntime().assets))
{
    // Counters may be fed before the record is loaded; they go into this one, which the load replaces.
    dataModel.listDailyGiftStatus.assign(GiftSlots, false);
    // Takes the list lengths from configModel, which the initialiser list has filled by now.
    StartNewLists();
    // The badge flags are recomputed through the callbacks, so code that changes the record only
    // has to invoke the right one. Quest counters and milestone points feed the same badge, hence
    // the same hook on two callbacks.
    _callbackDailyGift.beforeInvoke = [this] { UpdateNotifyDailyGift(); };
    _callbackDailyQuestReward.beforeInvoke = [this] { UpdateNotifyDailyQuest(); };
    _callbackDailyQuestData.beforeInvoke = [this] { UpdateNotifyDailyQuest(); };
}

void QuestManager::ResetData()
{
    const LocalDay today = LocalDay::Today();
    dataModel = {};
    // The fresh record is stamped with today, or CheckNewDay could take it for an old day and move
    // it on at once.
    dataModel.year = today.year;
    dataModel.dayOfYear = today.dayOfYear;
    // The empty model has no slots yet. They must exist before InvokeAll, whose hooks look up
    // flags by index.
    dataModel.listDailyGiftStatus.assign(GiftSlots, false);
    StartNewLists();
    Push();
    FirebaseManager::Instance()->SetUserProperty("Day", std::to_string(dataModel.dayCount));
    InvokeAll();
}

void QuestManager::ReloadRemoteConfig()
{
    FirebaseManager& firebase = *FirebaseManager::Instance();
    const bool taken = firebase.ReadRemoteText(RemoteConfigKey::quest_config, [this](const Json& json) {
        const auto remote = ReadJson<QuestRemoteModel>(json);
        if (!remote)
            return false;
        const QuestCfModel config = remote->ToModel(configModel);
        if (const auto complaint = config.Complaint()) {
            Log::Warning("quest_config is refused: {}", *complaint);
            return false;
        }
        // Reached only when the text has been parsed and Complaint found nothing, so a bad remote
        // text leaves the current configuration in force.
        configModel = config;
        return true;
    });
    if (!taken)
        return;
    // A longer list needs its places in the record before anything reads them.
    RepairData();
    InvokeAll();
}

void QuestManager::StartCheckResetDataNewDay()
{
    UpdateNotifyDailyGift();
    UpdateNotifyDailyQuest();
    // The day is checked before the time callback, so a listener that redraws a countdown at
    // midnight already sees the new day's record.
    StartRoutine(IEEverySecond([this] {
        CheckNewDay();
        InvokeCallbackTime();
    }));
}

// Several quests may share a type, and each of them advances by the same amount. The sum stops at
// the limit of the number type instead of wrapping to a negative count.
void QuestManager::ChangeDailyQuestCounter(QuestType type, int32_t amount)
{
    for (const DailyQuestItemCfModel& quest : configModel.listDailyQuestItem) {
        if (quest.type == type)
            AddSaturating(dataModel.listDailyQuestCounter[quest.index], amount);
    }
    Commit(_callbackDailyQuestData);
}

// Overwrites instead of adding, so it can also lower a counter. A quest that was claimed stays
// claimed, because the claim is a flag of its own.
void QuestManager::SetDailyQuestCounter(QuestType type, int32_t value)
{
    for (const DailyQuestItemCfModel& quest : configModel.listDailyQuestItem) {
        if (quest.type == type)
            dataModel.listDailyQuestCounter[quest.index] = value;
    }
    Commit(_callbackDailyQuestData);
}

// Neither IsQuestClaimable nor ClaimDailyQuest consults the lock. A caller that wants to hold a
// locked quest back has to ask here first.
bool QuestManager::IsQuestLocked(const DailyQuestItemCfModel& quest) const
{
    return !TutorialManager::IsUnlocked(TutorialManager::Instance()->GetLevelUnlockQuest(quest.type));
}

// Missed days stay open until the cycle turns. In a cycle of seven days a dayCount of 9 gives
// position 2, so days 0, 1 and 2 can be claimed and day 3 is refused. The same check keeps the
// index inside the list.
bool QuestManager::ClaimDailyGift(int32_t day)
{
    if (!IsGiftClaimable(day))
        return false;
    dataModel.listDailyGiftStatus[day] = true;
    Commit(_callbackDailyGift);
    return true;
}

bool QuestManager::ClaimDailyQuest(int32_t index)
{
    // The range is tested first because the index comes from the caller. The position in the
    // configured list also serves as the slot in the record, which relies on each quest's index
    // being equal to its position.
    if (index < 0 || index >= std::ssize(configModel.listDailyQuestItem)
        || !IsQuestClaimable(configModel.listDailyQuestItem[index]))
        return false;
    // Set before the caller hears true, so a second call for the same quest returns false and pays
    // nothing.
    dataModel.listDailyQuestStatus[index] = true;
    Commit(_callbackDailyQuestData);
    return true;
}

bool QuestManager::ClaimDailyQuestReward(int32_t index)
{
    if (index < 0 || index >= std::ssize(configModel.listDailyQuestRewardItem)
        || !IsMilestoneClaimable(configModel.listDailyQuestRewardItem[index]))
        return false;
    // Points are not spent by a claim. With 60 points, milestones at 20 and 50 can both be
    // claimed, while one at 100 has to wait.
    dataModel.listDailyQuestRewardStatus[index] = true;
    Commit(_callbackDailyQuestReward);
    return true;
}

void QuestManager::ChangeDailyQuestPoint(int32_t amount, LocalDay earnedOn)
{
    // Compares with the record's date and not with the clock. Between midnight and the next
    // CheckNewDay, points for the old day are still accepted.
    if (earnedOn != QuestDay())
        return;
    AddSaturating(dataModel.pointDailyQuest, amount);
    Commit(_callbackDailyQuestReward);
}

// Only configured gifts count: a shorter week must not leave a badge that nothing can clear.
void QuestManager::UpdateNotifyDailyGift()
{
    notifyDailyGift = std::ranges::any_of(configModel.listDailyGiftItem,
                                          [this](const auto& gift) { return IsGiftClaimable(gift.day); });
}

void QuestManager::UpdateNotifyDailyQuest()
{
    notifyDailyQuest = std::ranges::any_of(configModel.listDailyQuestItem,
                                           [this](const auto& quest) { return IsQuestClaimable(quest); })
                    || std::ranges::any_of(configModel.listDailyQuestRewardItem,
                                           [this](const auto& milestone) { return IsMilestoneClaimable(milestone); });
}

void QuestManager::OpenReviewGame()
{
    StartRoutine(IEOpenReviewInGame());
}

// Two requests in a row: the second needs the info that the first one brings, so a failure of
// either is logged and ends the routine.
Routine QuestManager::IEOpenReviewInGame()
{
    Platform::Review& review = Services().review;
    const auto info =
        co_await Ask<Platform::ReviewInfo>([&review](const auto& reply) { review.RequestReviewFlow(reply); });
    if (!info) {
        Log::Error("the review could not be asked for: {}", info.Message());
        co_return;
    }
    // The lambda can hold info by reference because the coroutine's frame keeps it alive while the
    // routine waits for the reply.
    const auto shown =
        co_await Ask<Platform::Done>([&review, &info](const auto& reply) { review.LaunchReviewFlow(*info, reply); });
    if (!shown) {
        Log::Error("the review could not be shown: {}", shown.Message());
        co_return;
    }
    Log::Debug("=====>>>>> Rate Success");
    DeviceManager::Instance()->PlaySound(AudioId::CardRegister);
}

// A record from another device or an older configuration gets a place for every configured index and every day.
void QuestManager::Repair()
{
    RepairCounts(dataModel.dayCount, dataModel.pointDailyQuest);
    // The gift list has a fixed length and the others follow the configuration, since GiftCycleDay
    // can point at a day for which no gift is configured.
    RepairFlags(dataModel.listDailyGiftStatus, GiftSlots);
    RepairCounts(dataModel.listDailyQuestCounter, SlotsFor(configModel.listDailyQuestItem));
    RepairFlags(dataModel.listDailyQuestStatus, SlotsFor(configModel.listDailyQuestItem));
    RepairFlags(dataModel.listDailyQuestRewardStatus, SlotsFor(configModel.listDailyQuestRewardItem));
}

// The device's clock is trusted, but one set back starts no day: the next starts when the date passes the stored one.
void QuestManager::CheckNewDay()
{
    const LocalDay today = LocalDay::Today();
    if (today <= QuestDay())
        return;

    dataModel.year = today.year;
    dataModel.dayOfYear = today.dayOfYear;
    // Counts renewals of the record, not calendar days: a player who returns after five days moves
    // on by one. In a cycle of seven, going from 6 to 7 brings the position back to 0, and the
    // claimed gifts must be cleared in that same step or the new cycle would start out claimed.
    if (++dataModel.dayCount % QuestCfModel::GiftCycleDays == 0)
        dataModel.listDailyGiftStatus.assign(GiftSlots, false);
    dataModel.pointDailyQuest = 0;
    StartNewLists();
    for (bool* shown : {&dataModel.openDailyRewardFromStartToday, &dataModel.openMailboxFromStartToday,
                        &dataModel.openStarterPackFromStartToday, &dataModel.openSpecialShopFromStartToday,
                        &dataModel.openBadgeLeagueFromStartToday, &dataModel.openLevelRaceFromStartToday})
        *shown = false;
    Push();
    // The time callback is left out because the routine that calls this method invokes it right
    // afterwards.
    InvokeCallbackDailyGift();
    InvokeCallbackDailyQuestReward();
    InvokeCallbackDailyQuestData();
    FirebaseManager::Instance()->SetUserProperty("Day", std::to_string(dataModel.dayCount));
}

// Assigning sets the length and clears the old progress in one go. Gifts and points are left
// alone, so callers that start a new day or a new record reset those themselves.
void QuestManager::StartNewLists()
{
    dataModel.listDailyQuestCounter.assign(SlotsFor(configModel.listDailyQuestItem), 0);
    dataModel.listDailyQuestStatus.assign(SlotsFor(configModel.listDailyQuestItem), false);
    dataModel.listDailyQuestRewardStatus.assign(SlotsFor(configModel.listDailyQuestRewardItem), false);
}

void QuestManager::InvokeAll()
{
    InvokeCallbackTime();
    InvokeCallbackDailyGift();
    InvokeCallbackDailyQuestData();
    InvokeCallbackDailyQuestReward();
}

}
