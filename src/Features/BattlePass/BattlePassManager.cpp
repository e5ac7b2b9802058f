/*
 * Keeps the season's record and its rules. Points complete steps, completed steps allow claims,
 * and an ended season waits for StartNewSeason while newly earned points gather in tempPoint.
 * Changes are committed with the data callbacks, before which hasNotify and isEndSeason are
 * refreshed. A routine looks once a second for the month's end and keeps the heart cap in line
 * with the pass. Claims and the bank only report success or an amount, and the caller pays.
 */
#include "Features/BattlePass/BattlePassManager.h"

#include "BaseGame/Common/NetworkPause.h"
#include "BaseGame/Database/ConfigAsset.h"
#include "Engine/Runtime.h"
#include "Features/Currency/CurrencyManager.h"

namespace YmoGames::Mivora::inline BattlePass {

BattlePassManager::BattlePassManager(Object& object)
    : FeatureManager(object)
    , configModel(LoadConfig<BattlePassCfModel>(GetRuntime().assets, "battlepass"))
{
    // A step's level serves as an index into the flag lists and the config list alike, so it must
    // equal its place.
    for (int32_t place = 0; place < configModel.LevelCount(); ++place) {
        const BattlePassLevelCfModel& level = configModel.listLevel[place];
        if (level.level != place)
            throw Error("config/battlepass.json gives step {} the level {}", place, level.level);
        // A step of 0 points would complete by itself, and a negative one would add points in
        // CompleteLevels instead of using them up.
        if (level.point < 1)
            throw Error("config/battlepass.json completes step {} with {} points", place, level.point);
    }
    if (configModel.bankMaxStack < 0)
        throw Error("config/battlepass.json caps the bank at {}", configModel.bankMaxStack);
    _callbackData.beforeInvoke = [this] { UpdateNotify(); };
}

void BattlePassManager::ResetData()
{
    StartSeason(CurrentSeason());
    dataModel.tempSeason = 0;
    dataModel.tempPoint = 0;
    Commit(_callbackData);
}

void BattlePassManager::StartUpdateTimer()
{
    // Sets isEndSeason before the first tick, so that a season already over at the start isn't
    // taken for one that has just ended.
    UpdateNotify();
    SyncHeartExtra();
    StartRoutine(IEUpdateTimeSeason());
}

void BattlePassManager::UpdateNotify()
{
    isEndSeason = SeasonEnded();
    hasNotify = false;
    const BattlePassDbModel& data = dataModel;
    for (const BattlePassLevelCfModel& level : configModel.listLevel) {
        // Steps complete in order, so the first incomplete one ends the search.
        if (level.level >= data.levelCompleted)
            break;
        if (!data.listFreeReward[level.level] || (data.passActive && !data.listPassReward[level.level])) {
            hasNotify = true;
            return;
        }
    }
}

int64_t BattlePassManager::SecondsLeft() const
{
    if (SeasonEnded())
        return 0;
    // In the month's last second the difference is 0 though the season still runs; the floor of 1
    // keeps 0 for an ended season.
    return std::max<int64_t>(BattlePassCfModel::GetEndTime(dataModel.curSeason) - Now(), 1);
}

void BattlePassManager::ChangeLevelPoint(int32_t point)
{
    const int32_t season = CurrentSeason();
    if (!SeasonEnded()) {
        AddSaturating(dataModel.levelPoint, point);
        CompleteLevels();
    } else if (dataModel.tempSeason == season) {
        AddSaturating(dataModel.tempPoint, point);
    } else {
        // Points of a month that went by without a Finish give way to this month's.
        dataModel.tempSeason = season;
        dataModel.tempPoint = point;
    }
    RepairCounts(dataModel.levelPoint, dataModel.tempPoint);
    Commit(_callbackData);
}

void BattlePassManager::ChangeBankPoint(int32_t point)
{
    BattlePassDbModel& data = dataModel;
    if (!data.passActive || SeasonEnded() || point < 1 || data.bankPoint >= configModel.bankMaxStack)
        return;
    // The sum is made in 64 bits so that it can't overflow before the cap applies: 4950 + 100 with
    // a cap of 5000 leaves 5000.
    data.bankPoint = static_cast<int32_t>(std::min<int64_t>(configModel.bankMaxStack, int64_t{data.bankPoint} + point));
    Commit(_callbackData);
}

void BattlePassManager::SaveNextLevelComplete()
{
    // Moves on one step without touching levelPoint, unlike CompleteLevels.
    dataModel.levelCompleted = std::min(dataModel.levelCompleted + 1, configModel.LevelCount());
    Commit(_callbackData);
}

bool BattlePassManager::ClaimFreeReward(int32_t level)
{
    // The range is tested before the flag is read, since level is used as an index. Once the flag
    // is set, a second call for the same step returns false, so its reward is given once.
    if (level < 0 || level >= dataModel.levelCompleted || dataModel.listFreeReward[level])
        return false;
    dataModel.listFreeReward[level] = true;
    Commit(_callbackData);
    return true;
}

bool BattlePassManager::ClaimPassReward(int32_t level)
{
    if (!dataModel.passActive || level < 0 || level >= dataModel.levelCompleted || dataModel.listPassReward[level])
        return false;
    dataModel.listPassReward[level] = true;
    Commit(_callbackData);
    return true;
}

bool BattlePassManager::SeasonActivePass()
{
    if (dataModel.passActive)
        return false;
    dataModel.passActive = true;
    SyncHeartExtra();
    Commit(_callbackData);
    return true;
}

int32_t BattlePassManager::ResetBankPoint()
{
    // StartSeason clears the bank, so its gold has to be taken before StartNewSeason runs.
    if (!SeasonEnded() || dataModel.bankPoint < 1)
        return 0;
    const int32_t gold = std::exchange(dataModel.bankPoint, 0);
    Commit(_callbackData);
    return gold;
}

bool BattlePassManager::StartNewSeason()
{
    if (!SeasonEnded())
        return false;
    const int32_t season = CurrentSeason();
    Log::Debug("====>>>> BattlePass StartNewSeason {}", season);
    // Leaves tempSeason and tempPoint alone, which is why the carried points can still be read
    // below. With 450 waiting and steps of 200, the new season starts with 2 steps complete and 50
    // points towards the third.
    StartSeason(season);
    // The points of the latest month in which any were earned carry over, whatever month that was.
    if (dataModel.tempSeason > 0 && dataModel.tempPoint > 0) {
        dataModel.levelPoint = dataModel.tempPoint;
        CompleteLevels();
    }
    dataModel.tempSeason = 0;
    dataModel.tempPoint = 0;
    SyncHeartExtra();
    Commit(_callbackData);
    return true;
}

// Unless the network pause holds, once a second: the countdowns tick, a month that has just ended is noticed, and the
// heart cap follows the pass.
Routine BattlePassManager::IEUpdateTimeSeason()
{
    return IEEverySecond([this] { TickSeason(); });
}

void BattlePassManager::TickSeason()
{
    InvokeCallbackTime();
    // isEndSeason holds the last look, and invoking the data callbacks renews it through
    // UpdateNotify, so a change is announced once and not every second.
    if (SeasonEnded() != isEndSeason)
        InvokeCallbackData();
    SyncHeartExtra();
}

// The cap only rises and falls; the pass's hearts are the grant's, so neither the month's end nor the Finish gives any.
void BattlePassManager::SyncHeartExtra() const
{
    CurrencyManager& currency = *CurrencyManager::Instance();
    // Compared first because this runs every second; the currency record is touched only when the
    // two differ.
    if (currency.dataModel.heartExtra != HasHeartExtra())
        currency.EnableHeartExtra(HasHeartExtra());
}

// Several steps may complete at once; what is left over counts towards the next.
void BattlePassManager::CompleteLevels()
{
    BattlePassDbModel& data = dataModel;
    // The count is tested first, as levelCompleted is no valid index once every step is done.
    while (data.levelCompleted < configModel.LevelCount()
           && data.levelPoint >= configModel.listLevel[data.levelCompleted].point) {
        // The points come off before the step moves on, since both lines depend on the same
        // levelCompleted.
        data.levelPoint -= configModel.listLevel[data.levelCompleted].point;
        ++data.levelCompleted;
    }
}

void BattlePassManager::StartSeason(int32_t season)
{
    BattlePassDbModel& data = dataModel;
    data.curSeason = season;
    data.endTime = BattlePassCfModel::GetEndTime(season);
    data.passActive = false;
    data.levelCompleted = 0;
    data.levelPoint = 0;
    data.bankPoint = 0;
    data.listFreeReward.assign(configModel.listLevel.size(), false);
    data.listPassReward.assign(configModel.listLevel.size(), false);
}

// A record from another device, another time zone or an older list of steps is taken up where it stands; one of a
// past month stays in its ended season.
void BattlePassManager::Repair()
{
    BattlePassDbModel& data = dataModel;
    // The season is settled first because the end time is worked out from it.
    if (!BattlePassCfModel::IsSeason(data.curSeason))
        data.curSeason = CurrentSeason();
    data.endTime = BattlePassCfModel::GetEndTime(data.curSeason);
    RepairFlags(data.listFreeReward, configModel.listLevel.size());
    RepairFlags(data.listPassReward, configModel.listLevel.size());
    // A record with 30 completed steps against a list of 25 comes down to 25, so that every
    // completed step has a flag and a config entry.
    data.levelCompleted = std::clamp(data.levelCompleted, 0, configModel.LevelCount());
    RepairCounts(data.levelPoint, data.bankPoint, data.tempPoint);
    data.bankPoint = std::min(data.bankPoint, configModel.bankMaxStack);
    // Waiting points without a valid season can't be placed, so they are dropped.
    if (!BattlePassCfModel::IsSeason(data.tempSeason)) {
        data.tempSeason = 0;
        data.tempPoint = 0;
    }
}

}
