/*
 * Changes what the player owns and passes each change on to quests, league, analytics and
 * listeners. Most changes alter dataModel and end in Commit with the registry of that currency, so
 * listeners read the new value. Hearts also depend on time: a routine gives them back each second
 * from a stored start instant, and the methods that break or refill a full stack must keep that
 * instant right. Both kinds of booster share ChangeStock, which a BoosterFamily steers to the
 * right lists, events and quests.
 */
#include "Features/Currency/CurrencyManager.h"

#include "BaseGame/Common/NetworkPause.h"
#include "BaseGame/Firebase/FirebaseManager.h"
#include "Features/EventSpin/EventSpinManager.h"
#include "Features/Quest/QuestManager.h"
#include "Features/Ranking/RankingManager.h"
#include "Gameplay/GameplayManager.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Mivora::inline Currency {

// What tells the boosters of a level from those picked before it.
struct CurrencyManager::BoosterFamily {
    // Members are named by pointer, so that one constant serves whatever dataModel holds at the
    // time. Both lists have an entry for each booster index.
    std::vector<int32_t> CurrencyDbModel::* stock;
    std::vector<int32_t> CurrencyDbModel::* used;
    CallbackRegistry CurrencyManager::* listeners;
    std::string_view spendEvent;
    std::string_view earnEvent;
    // In the order of the booster index, as ChangeStock picks the property by it.
    std::array<std::string_view, BoosterCount> usedProperties;
    // The daily quest of the first booster; the others follow in order.
    QuestType firstQuest;
};

const CurrencyManager::BoosterFamily CurrencyManager::InLevel{
    .stock = &CurrencyDbModel::listBooster,
    .used = &CurrencyDbModel::listBoosterUsed,
    .listeners = &CurrencyManager::_callbackChangeBooster,
    .spendEvent = "booster_spend",
    .earnEvent = "booster_earn",
    .usedProperties = {"btused_time", "btused_jump", "btused_area"},
    .firstQuest = QuestType::UseBoosterTime,
};

const CurrencyManager::BoosterFamily CurrencyManager::BeforeLevel{
    .stock = &CurrencyDbModel::listBoosterPre,
    .used = &CurrencyDbModel::listBoosterPreUsed,
    .listeners = &CurrencyManager::_callbackChangeBoosterPre,
    .spendEvent = "booster_pre_spend",
    .earnEvent = "booster_pre_earn",
    .usedProperties = {"bpused_x2ticket", "bpused_time", "bpused_jump"},
    .firstQuest = QuestType::UseBoosterPreX2Ticket,
};

namespace {

std::string SelectedLevelText()
{
    // The record counts levels from 0, the events from 1, so a stored 11 is logged as 12.
    return std::to_string(GameplayManager::Instance()->dataModel.levelSelected + 1);
}

}

void CurrencyManager::ResetData()
{
    const TutorialCfModel& bonuses = TutorialManager::Instance()->configModel;
    dataModel = {};
    // Clearing the record has left 0 hearts and a recovery start of 0, so the stack is filled only
    // afterwards.
    FillHearts();
    dataModel.listBooster.assign(BoosterCount, bonuses.numbBoosterTutBonus);
    dataModel.listBoosterUsed.assign(BoosterCount, 0);
    dataModel.listBoosterPre.assign(BoosterCount, bonuses.numbBoosterPreBonus);
    dataModel.listBoosterPreUsed.assign(BoosterCount, 0);
    Push();
    InvokeAllButPreBoosters();

    for (const BoosterFamily* family : {&BeforeLevel, &InLevel}) {
        // The properties mirror the use counters, which have just gone back to 0.
        for (const std::string_view property : family->usedProperties)
            FirebaseManager::Instance()->SetUserProperty(property, "0");
    }
}

void CurrencyManager::ReloadRemoteConfig()
{
    FirebaseManager::Instance()->ReadRemoteNumbers(configModel.Remote());
    // Listeners are called although the record is unchanged, because what they show may rest on
    // the rules just read, such as the heart cap.
    InvokeAllButPreBoosters();
}

// The listeners hear every beat, changed or not, because it is what makes their countdowns tick.
void CurrencyManager::StartCheckHeartRecovery()
{
    StartRoutine(IEHeartRecovery());
}

Routine CurrencyManager::IEHeartRecovery()
{
    return IEEverySecond([this] {
        RecoverHearts(Now());
        InvokeCallbackChangeHeart();
    });
}

// A value of 0 or more is logged as earned and counts for the gold quest; a negative one is logged
// as spent with its sign kept.
void CurrencyManager::ChangeGold(int64_t value, CurrencyUsePos pos)
{
    FirebaseManager::Instance()->LogEvent(
        value < 0 ? "coin_spend" : "coin_earn",
        {{"placement", NameOf(pos)}, {"level", SelectedLevelText()}, {"value", value}});
    if (value >= 0)
        QuestManager::Instance()->ChangeQuestCounter(QuestType::GetGold, value);
    AddSaturating(dataModel.gold, value);
    Commit(_callbackChangeGold);
}

void CurrencyManager::ChangeTicket(int32_t value)
{
    AddSaturating(dataModel.ticket, value);
    Commit(_callbackChangeTicket);
    // Tickets spent count for a daily quest; tickets earned are the league's points.
    if (value < 0)
        QuestManager::Instance()->ChangeQuestCounter(QuestType::UseTicket, -int64_t{value});
    else
        RankingManager::Instance()->AddPoint(value);
}

// Neither a loss nor a gain has an effect while hearts are endless. Otherwise the full stack is
// tested before the change: with a cap of 5, going from 5 to 4 starts the clock now, while going
// from 4 to 3 leaves it alone, so the time already waited is not lost.
void CurrencyManager::ChangeHeart(int32_t value)
{
    if (HasEndlessHearts())
        return;

    // The recovery clock starts when a full stack is broken.
    if (dataModel.heart >= GetHeartMaxStack())
        dataModel.heartRecoveryTime = Now();
    AddSaturating(dataModel.heart, value);
    // A gain beyond the cap is cut back to it: 4 hearts plus 3 end as 5 under a cap of 5.
    if (dataModel.heart > GetHeartMaxStack())
        FillHearts();
    RepairCounts(dataModel.heart);
    Commit(_callbackChangeHeart);
}

void CurrencyManager::ChangeHeartEndlessTime(int64_t seconds)
{
    // An expired period is first moved up to now, or the new seconds would be spent on time
    // already past. With now at 5000, 600 more seconds end at 5600 if the old end was 1000, and at
    // 5900 if it was 5300.
    dataModel.heartEndlessTime = std::max(dataModel.heartEndlessTime, Now());
    AddSaturating(dataModel.heartEndlessTime, seconds);
    RepairTimes(dataModel.heartEndlessTime);
    // The stack is filled as well, so the player comes out of the endless period with full hearts.
    if (dataModel.heart < GetHeartMaxStack())
        FillHearts();
    Commit(_callbackChangeHeart);
}

void CurrencyManager::EnableHeartExtra(bool enable)
{
    // The new flag is stored and the old one compared in one step; a call that changes nothing
    // ends without a save or a callback.
    if (std::exchange(dataModel.heartExtra, enable) == enable)
        return;
    // This matters when the raised cap ends: 7 hearts under a cap of 8 become 5 under a cap of 5.
    if (dataModel.heart > GetHeartMaxStack())
        FillHearts();
    Commit(_callbackChangeHeart);
}

void CurrencyManager::ChangeNumbBooster(BoosterIndex index, int32_t value, CurrencyUsePos pos)
{
    ChangeStock(InLevel, IndexOf(index), NameOf(index), value, pos);
}

void CurrencyManager::ChangeNumbBoosterPre(BoosterPreIndex index, int32_t value, CurrencyUsePos pos)
{
    ChangeStock(BeforeLevel, IndexOf(index), NameOf(index), value, pos);
}

// Adds the value to the stock, without the use counter, quests and events that ChangeNumbBooster
// brings along.
void CurrencyManager::SetNumbBooster(BoosterIndex index, int32_t value)
{
    AddSaturating(dataModel.listBooster[IndexOf(index)], value);
    Commit(_callbackChangeBooster);
}

// Replaces the counter with the value, whatever it was before.
void CurrencyManager::SetNumbBoosterUsed(BoosterIndex index, int32_t value)
{
    dataModel.listBoosterUsed[IndexOf(index)] = value;
    Commit(_callbackChangeBooster);
}

// The 1 marks the booster as introduced but not yet used. The record is saved through SaveNow,
// without passing a registry as Commit does.
void CurrencyManager::IntroduceBooster(BoosterIndex index)
{
    dataModel.listBoosterUsed[IndexOf(index)] = 1;
    SaveNow();
}

// Replaces the stock with the value and reports neither quest nor event, unlike
// ChangeNumbBoosterPre.
void CurrencyManager::SetNumbBoosterPre(BoosterPreIndex index, int32_t value)
{
    dataModel.listBoosterPre[IndexOf(index)] = value;
    Commit(_callbackChangeBoosterPre);
}

void CurrencyManager::SetNumbBoosterPreUsed(BoosterPreIndex index, int32_t value)
{
    dataModel.listBoosterPreUsed[IndexOf(index)] = value;
    Commit(_callbackChangeBoosterPre);
}

// A record from before boosters counted their uses takes what it can from the tutorials that the player has seen.
void CurrencyManager::Repair()
{
    const TutorialCfModel& bonuses = TutorialManager::Instance()->configModel;
    const TutorialDbModel& seen = TutorialManager::Instance()->dataModel;
    // The order must match the booster index, because the loop below pairs each flag with the
    // counter of the same position.
    const bool wasTaught[BoosterCount] = {seen.tutBoosterTimeStatus, seen.tutBoosterJumpStatus,
                                          seen.tutBoosterAreaStatus};

    std::vector<int32_t>& used = dataModel.listBoosterUsed;
    for (size_t i = 0; i < BoosterCount; ++i) {
        // A short list grows by one entry a turn, so the index never runs past its end. A missing
        // counter becomes 2 for a taught booster, as introduced and used once, while one present
        // at 0 becomes 1. With all three taught, {0} turns into {1, 2, 2}.
        if (i == used.size())
            used.push_back(wasTaught[i] ? 2 : 0);
        else if (used[i] <= 0 && wasTaught[i])
            used[i] = 1;
    }
    RepairCounts(used, BoosterCount);
    RepairCounts(dataModel.listBooster, BoosterCount, bonuses.numbBoosterTutBonus);
    RepairCounts(dataModel.listBoosterPre, BoosterCount, bonuses.numbBoosterPreBonus);
    RepairCounts(dataModel.listBoosterPreUsed, BoosterCount, seen.tutBoosterPreStatus ? 1 : 0);
    RepairCounts(dataModel.gold, dataModel.ticket, dataModel.heart);
    RepairTimes(dataModel.heartRecoveryTime, dataModel.heartEndlessTime);
}

// Hearts come back in whole intervals; time already waited counts towards the next one.
void CurrencyManager::RecoverHearts(UnixTime now)
{
    const int64_t interval = configModel.heartRecvTime;
    const int64_t elapsed = now - dataModel.heartRecoveryTime;
    // The interval is checked before the division below. A clock set back gives a negative elapsed
    // time, which also ends here.
    if (dataModel.heart >= GetHeartMaxStack() || interval <= 0 || elapsed <= interval)
        return;

    // With an interval of 900 and 2000 seconds gone, 2 hearts return and the start moves on by
    // 1800, which leaves 200 seconds counted towards the next.
    const int64_t recovered = elapsed / interval;
    // The sum is capped in 64 bits before it is narrowed, so a very long absence cannot overflow
    // the heart count.
    dataModel.heart = static_cast<int32_t>(std::min<int64_t>(dataModel.heart + recovered, GetHeartMaxStack()));
    dataModel.heartRecoveryTime += recovered * interval;
    // No listeners are called here, since IEHeartRecovery calls them right after on every beat.
    Push();
}

// Sets the hearts to the current cap and restarts the clock, but does not save: the callers push
// or commit afterwards.
void CurrencyManager::FillHearts()
{
    dataModel.heart = GetHeartMaxStack();
    dataModel.heartRecoveryTime = Now();
}

// Spending 1 with 3 uses and a stock of 5 leaves 4 uses and a stock of 4, and adds 1 to the daily
// quest and to the spin event's counter. A value of 0 takes the earning branch. The placement is
// logged for earnings only.
void CurrencyManager::ChangeStock(const BoosterFamily& family, size_t index, std::string_view name, int32_t value,
                                  CurrencyUsePos pos)
{
    FirebaseManager& firebase = *FirebaseManager::Instance();
    if (value < 0) {
        int32_t& used = (dataModel.*family.used)[index];
        AddSaturating(used, -int64_t{value});
        // The quest is found by its distance from the first one, so the QuestType entries of a
        // family must stay together in booster order.
        QuestManager::Instance()->ChangeQuestCounter(Offset(family.firstQuest, index), -int64_t{value});
        EventSpinManager::Instance()->ChangeQuestCounter(Offset(family.firstQuest, index), -int64_t{value});
        firebase.LogEvent(family.spendEvent, {{"name", name}, {"level", SelectedLevelText()}});
        // The counter has been raised by now, so the property includes this use.
        firebase.SetUserProperty(family.usedProperties[index], std::to_string(used));
    } else {
        firebase.LogEvent(
            family.earnEvent,
            {{"name", name}, {"level", SelectedLevelText()}, {"placement", NameOf(pos)}, {"value", value}});
    }
    AddSaturating((dataModel.*family.stock)[index], value);
    Commit(this->*family.listeners);
}

// Callers store the new state first, as the listeners read it during these calls.
void CurrencyManager::InvokeAllButPreBoosters()
{
    InvokeCallbackChangeGold();
    InvokeCallbackChangeTicket();
    InvokeCallbackChangeHeart();
    InvokeCallbackChangeBooster();
}

}
