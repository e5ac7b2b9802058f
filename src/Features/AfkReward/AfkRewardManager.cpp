/*
 * Keeps the record of the free treat and the ad ladder, and decides when each may be claimed. A
 * claim changes the record, saves it, and then tells the listeners, leaving payment to the caller.
 * Once started, a routine checks each second for a new day and for the free treat falling due.
 */
#include "Features/AfkReward/AfkRewardManager.h"

#include "BaseGame/Database/ConfigAsset.h"
#include "Engine/Runtime.h"

namespace YmoGames::Mivora::inline AfkReward {

AfkRewardManager::AfkRewardManager(Object& object)
    : FeatureManager(object)
    , configModel(LoadConfig<AfkRewardCfModel>(GetRuntime().assets, "afkreward"))
{
    if (configModel.afkRewardTimer < 1)
        throw Error("config/afkreward.json brings the free treat back after {} seconds", configModel.afkRewardTimer);
    // The saved ladder index is used as a position in this list, so each step's index must equal
    // its place.
    for (size_t place = 0; place < configModel.listAfkRewardADsItem.size(); ++place) {
        if (configModel.listAfkRewardADsItem[place].index != static_cast<int32_t>(place))
            throw Error("config/afkreward.json gives step {} the index {}", place,
                        configModel.listAfkRewardADsItem[place].index);
    }
    // Listeners may read notifyAfkReward, so it is brought up to date before they are called.
    _callbackAfkReward.beforeInvoke = [this] { UpdateNotifyAfkReward(); };
}

void AfkRewardManager::ResetData()
{
    const LocalDay today = LocalDay::Today();
    dataModel.year = today.year;
    dataModel.dayOfYear = today.dayOfYear;
    // The free treat is due at once.
    dataModel.afkRewardTime = Now();
    dataModel.afkRewardADsIndex = 0;
    SaveNow();
}

void AfkRewardManager::StartResetDataNewDay()
{
    StartRoutine(IEResetDataNewDay());
}

bool AfkRewardManager::ClaimAfkReward()
{
    if (!IsAfkRewardDue())
        return false;
    // Counted from the claim, not from when the treat fell due: claimed at 1000 with a timer of
    // 3600, it returns at 4600, and waiting saves up no further treats.
    dataModel.afkRewardTime = Now() + configModel.afkRewardTimer;
    SaveNow();
    InvokeCallbackAfkReward();
    return true;
}

bool AfkRewardManager::ClaimAfkRewardADs(int32_t step, LocalDay startedOn)
{
    // The day is compared before the step, because a restarted ladder stands at 0 and would refuse
    // a step 2 begun yesterday.
    if (LadderDay() != startedOn)
        return true;
    if (dataModel.afkRewardADsIndex != step)
        return false;
    ++dataModel.afkRewardADsIndex;
    SaveNow();
    InvokeCallbackAfkReward();
    return true;
}

void AfkRewardManager::UpdateNotifyAfkReward()
{
    notifyAfkReward = IsAfkRewardDue();
}

// Unlike the others it needs no connection: it only counts the time.
Routine AfkRewardManager::IEResetDataNewDay()
{
    while (true) {
        CheckNewDay();
        InvokeCallbackTime();
        // The treat falls due by time alone, with no claim to announce it, so listeners are told
        // when the flag changes rather than each second.
        const bool wasDue = notifyAfkReward;
        UpdateNotifyAfkReward();
        if (notifyAfkReward != wasDue)
            InvokeCallbackAfkReward();
        co_await WaitSeconds(1);
    }
}

// Only a later day starts the ladder again, so that a clock set back gives nothing twice.
void AfkRewardManager::CheckNewDay()
{
    const LocalDay today = LocalDay::Today();
    if (today <= LadderDay())
        return;
    // The free treat's time is left alone, as its interval runs on across midnight.
    dataModel.afkRewardADsIndex = 0;
    dataModel.year = today.year;
    dataModel.dayOfYear = today.dayOfYear;
    SaveNow();
    InvokeCallbackAfkReward();
}

// A record from another device or an older configuration can still be taken up where it stands.
void AfkRewardManager::Repair()
{
    const auto steps = static_cast<int32_t>(configModel.listAfkRewardADsItem.size());
    // The number of steps is itself allowed: it means that the whole ladder is done.
    dataModel.afkRewardADsIndex = std::clamp(dataModel.afkRewardADsIndex, 0, steps);
    RepairTimes(dataModel.afkRewardTime);
}

}
