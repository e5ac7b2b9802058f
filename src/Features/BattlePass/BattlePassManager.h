#pragma once

#include "BaseGame/Database/FeatureManager.h"
#include "Features/BattlePass/BattlePassCfModel.h"
#include "Features/BattlePass/BattlePassDbModel.h"

namespace YmoGames::Mivora::inline BattlePass {

// Owns the monthly pass: the points that the tickets of won levels bring, the steps they complete and their rewards,
// the pass itself with its gold bank and its raised heart cap, and the close of a season.
//
// A season runs through its calendar month and then waits, ended, until the player finishes it. Everything that asks
// whether it has ended asks SeasonEnded, so that the map, the popup and the rules never disagree.
class BattlePassManager final : public FeatureManager<BattlePassManager, BattlePassDbModel> {
public:
    explicit BattlePassManager(Object& object);

    const BattlePassCfModel configModel;
    // A completed step has a reward to claim.
    bool hasNotify = false;
    // The season held had ended at the last look.
    bool isEndSeason = false;

    void ResetData() override;
    void StartUpdateTimer();
    void UpdateNotify();

    static int32_t CurrentSeason() { return BattlePassCfModel::SeasonOf(Now()); }
    // A clock set back into an earlier month does not end the season held: it ends only when a later month begins.
    bool SeasonEnded() const { return CurrentSeason() > dataModel.curSeason; }
    // Seconds to the end of the season held; 0 once it has ended.
    int64_t SecondsLeft() const;
    bool IsAllLevelsCompleted() const { return dataModel.levelCompleted >= configModel.LevelCount(); }
    // The points that complete the step under way; 0 once every step is done.
    int32_t PointNeeded() const
    {
        return IsAllLevelsCompleted() ? 0 : configModel.listLevel[dataModel.levelCompleted].point;
    }
    // The raised heart cap belongs to an owner of the pass, through an ended season too, until its Finish.
    bool HasHeartExtra() const { return dataModel.passActive; }

    void ChangeLevelPoint(int32_t point);
    void ChangeBankPoint(int32_t point = 100);
    void SaveNextLevelComplete();

    // Each says whether it happened; the caller grants what it gives only then.
    bool ClaimFreeReward(int32_t level);
    bool ClaimPassReward(int32_t level);
    bool SeasonActivePass();
    // Empties the bank of an ended season and gives the gold that was in it, to be paid by the caller; 0 otherwise.
    int32_t ResetBankPoint();
    // Finishes an ended season and begins the current month's.
    bool StartNewSeason();

    REGISTRY(Time)
    REGISTRY(Data)

private:
    void Repair() override;
    Routine IEUpdateTimeSeason();
    void TickSeason();
    void SyncHeartExtra() const;
    void CompleteLevels();
    void StartSeason(int32_t season);
};

}
