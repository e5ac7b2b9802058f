#pragma once

#include "BaseGame/Common/LocalClock.h"
#include "BaseGame/Database/FeatureManager.h"
#include "Features/AfkReward/AfkRewardCfModel.h"
#include "Features/AfkReward/AfkRewardDbModel.h"

namespace YmoGames::Mivora::inline AfkReward {

// Owns the interval treats: the free one that comes back an hour after each claim, and the day's ladder of treats
// for ads. Its record is written at every change, never queued.
class AfkRewardManager final : public FeatureManager<AfkRewardManager, AfkRewardDbModel> {
public:
    explicit AfkRewardManager(Object& object);

    const AfkRewardCfModel configModel;
    // The free treat is waiting.
    bool notifyAfkReward = false;

    void ResetData() override;
    void StartResetDataNewDay();

    bool IsAfkRewardDue() const { return dataModel.afkRewardTime - Now() < 1; }
    LocalDay LadderDay() const { return {dataModel.year, dataModel.dayOfYear}; }

    // Each says whether the treat may be paid now. The caller pays it only then.
    bool ClaimAfkReward();
    // A step's ad may end on the next day, after the ladder has started again: the step pays all the same, and the
    // new day's ladder stays as it is.
    bool ClaimAfkRewardADs(int32_t step, LocalDay startedOn);

    // For the developer panel: the ladder starts again, until the next save.
    void ResetDataAfkReward() { dataModel.afkRewardADsIndex = 0; }

    void UpdateNotifyAfkReward();

    REGISTRY(AfkReward)
    REGISTRY(Time)

private:
    void Repair() override;
    Routine IEResetDataNewDay();
    void CheckNewDay();
};

}
