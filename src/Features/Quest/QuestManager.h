#pragma once

#include "BaseGame/Common/LocalClock.h"
#include "BaseGame/Database/FeatureManager.h"
#include "Features/Quest/QuestCfModel.h"
#include "Features/Quest/QuestDbModel.h"

namespace YmoGames::Mivora::inline Quest {

// Owns the daily side of play: the week's gift cycle, the day's quests and their point milestones, and the marks of
// the popups that the start of play has shown today. A new local day starts all of them again.
class QuestManager final : public FeatureManager<QuestManager, QuestDbModel> {
public:
    explicit QuestManager(Object& object);

    QuestCfModel configModel;
    // A gift is waiting.
    bool notifyDailyGift = false;
    // A quest or a milestone is waiting.
    bool notifyDailyQuest = false;

    void ResetData() override;
    void ReloadRemoteConfig();
    void StartCheckResetDataNewDay();

    // Counted from anywhere in the game, locked or not, claimed or not.
    void ChangeQuestCounter(QuestType type, int64_t amount)
    {
        ChangeDailyQuestCounter(type, Saturate<int32_t>(amount));
    }
    void SetQuestCounter(QuestType type, int64_t value) { SetDailyQuestCounter(type, Saturate<int32_t>(value)); }
    void ChangeDailyQuestCounter(QuestType type, int32_t amount);
    void SetDailyQuestCounter(QuestType type, int32_t value);

    // Today's place in the gift cycle.
    int32_t GiftCycleDay() const { return dataModel.dayCount % QuestCfModel::GiftCycleDays; }
    LocalDay QuestDay() const { return {dataModel.year, dataModel.dayOfYear}; }
    bool IsGiftClaimed(int32_t day) const { return dataModel.listDailyGiftStatus[day]; }
    bool IsGiftClaimable(int32_t day) const { return day >= 0 && day <= GiftCycleDay() && !IsGiftClaimed(day); }
    int32_t GetQuestCounter(const DailyQuestItemCfModel& quest) const
    {
        return dataModel.listDailyQuestCounter[quest.index];
    }
    bool IsQuestClaimed(const DailyQuestItemCfModel& quest) const
    {
        return dataModel.listDailyQuestStatus[quest.index];
    }
    bool IsQuestClaimable(const DailyQuestItemCfModel& quest) const
    {
        return !IsQuestClaimed(quest) && GetQuestCounter(quest) >= quest.target;
    }
    // Below its unlock level a quest still counts, but cannot be claimed from the popup.
    bool IsQuestLocked(const DailyQuestItemCfModel& quest) const;
    bool IsMilestoneClaimed(const DailyQuestRewardItemCfModel& milestone) const
    {
        return dataModel.listDailyQuestRewardStatus[milestone.index];
    }
    bool IsMilestoneClaimable(const DailyQuestRewardItemCfModel& milestone) const
    {
        return !IsMilestoneClaimed(milestone) && dataModel.pointDailyQuest >= milestone.point;
    }

    // Each says whether it happened; only then does the caller pay.
    bool ClaimDailyGift(int32_t day);
    bool ClaimDailyQuest(int32_t index);
    bool ClaimDailyQuestReward(int32_t index);
    // Points that were earned on an earlier day than the record's count for nothing: that day's points are gone.
    void ChangeDailyQuestPoint(int32_t amount, LocalDay earnedOn);
    void ChangeDailyQuestPoint(int32_t amount) { ChangeDailyQuestPoint(amount, QuestDay()); }

    // The start of play marks each of its popups as shown just before it opens it.
    void SaveOpenDailyRewardFromStartToday() { Store(dataModel.openDailyRewardFromStartToday, true); }
    void SaveOpenMailboxFromStartToday() { Store(dataModel.openMailboxFromStartToday, true); }
    void SaveOpenStarterPackFromStartToday() { Store(dataModel.openStarterPackFromStartToday, true); }
    void SaveOpenSpecialShopFromStartToday() { Store(dataModel.openSpecialShopFromStartToday, true); }
    void SaveOpenBadgeLeagueFromStartToday() { Store(dataModel.openBadgeLeagueFromStartToday, true); }
    void SaveOpenLevelRaceFromStartToday() { Store(dataModel.openLevelRaceFromStartToday, true); }

    void UpdateNotifyDailyGift();
    void UpdateNotifyDailyQuest();

    // Asks the store to let the player rate the game; whether they did, the game never learns.
    void OpenReviewGame();

    REGISTRY(Time)
    REGISTRY(DailyGift)
    REGISTRY(DailyQuestReward)
    REGISTRY(DailyQuestData)

private:
    void Repair() override;
    void CheckNewDay();
    void StartNewLists();
    void InvokeAll();
    Routine IEOpenReviewInGame();
};

}
