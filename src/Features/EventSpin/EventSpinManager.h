#pragma once

#include "BaseGame/Common/LocalClock.h"
#include "BaseGame/Database/FeatureManager.h"
#include "Features/EventSpin/EventSpinCfModel.h"
#include "Features/EventSpin/EventSpinDbModel.h"

namespace YmoGames::Mivora::inline EventSpin {

// Owns the monthly event wheel: its spin tickets and reward points, the event quests, the point track and the
// takings of the event shop, with their day, week and month roll-overs.
class EventSpinManager final : public FeatureManager<EventSpinManager, EventSpinDbModel> {
public:
    explicit EventSpinManager(Object& object);

    const EventSpinCfModel configModel;
    // The badges of the popup's three tabs.
    bool hasNotifyShop = false;
    bool hasNotifySpin = false;
    bool hasNotifyQuest = false;

    void ResetData() override;
    void StartUpdateTimer();

    // Local year times 100 plus month.
    static int32_t SeasonOf(UnixTime time);
    // The last second of the month in which that moment lies, 23:59:59 on the player's clock.
    static UnixTime EndOfSeason(UnixTime time);

    void ChangeQuestCounter(QuestType type, int64_t value);
    void ChangeSpinTicket(int32_t value);
    void ChangeRewardPoint(int32_t value);
    // For what was granted in that season and arrives later: a season that has ended takes nothing more.
    void ChangeSpinTicket(int32_t value, int32_t ofSeason);
    void ChangeRewardPoint(int32_t value, int32_t ofSeason);
    void ChangeSkipAnim();

    // Each says whether the claim happened just now; the caller pays only then.
    bool ClaimQuestReward(int32_t index);
    bool ClaimRewardByPoint(int32_t index);
    bool BuyShopPack(int32_t index);
    // Takes one ticket for a turn of the wheel, if there is one.
    bool SpendSpinTicket();

    // The step that a quest is on; its number of targets once it is complete.
    int32_t QuestStep(const EventQuestCfModel& quest) const;
    bool IsQuestComplete(const EventQuestCfModel& quest) const;
    bool IsQuestClaimable(const EventQuestCfModel& quest) const;
    bool IsRewardByPointClaimed(const EventRewardByPointCfModel& milestone) const;
    bool IsRewardByPointClaimable(const EventRewardByPointCfModel& milestone) const;
    // Takings left in the pack's period; it may be 0 or below only for a limited pack.
    int32_t ShopPackLeft(const EventShopPackCfModel& pack) const;
    bool IsShopPackSoldOut(const EventShopPackCfModel& pack) const;

    void UpdateNotifyShop();
    void UpdateNotifySpin();
    void UpdateNotifyQuest();

    void ResetDataNewDay();
    void ResetDataNewWeek();

    REGISTRY(Time)
    REGISTRY(Quest)
    REGISTRY(Spin)
    REGISTRY(RewardPoint)
    REGISTRY(ShopPack)

private:
    void Repair() override;
    // A new month's record, with the roll-over fields and the skip choice kept.
    void StartSeason();
    void UpdateTimer();
    bool IsLaterWeek(LocalDay today, int32_t week) const;
};

}
