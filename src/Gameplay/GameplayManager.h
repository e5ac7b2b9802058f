#pragma once

#include "BaseGame/Database/FeatureManager.h"
#include "Gameplay/Models/GameplayCfModel.h"
#include "Gameplay/Models/GameplayDbModel.h"

namespace YmoGames::Mivora::inline Gameplay {

// Owns the player's way through the campaign: the level reached, the win streak, and the day's counts of rewarded ads.
class GameplayManager final : public FeatureManager<GameplayManager, GameplayDbModel> {
public:
    // Far beyond play, and far enough below the type's end for every sum that is made with a level.
    static constexpr int32_t LastLevel = 1'000'000'000;

    explicit GameplayManager(Object& object);

    GameplayCfModel configModel;

    // A level that the last run left unfinished costs its heart and the win streak.
    void ReloadData() override;
    void ResetData() override;
    void ReloadRemoteConfig();
    void StartCheckResetDataNewDay();

    // Makes that level, counted from 0, both the next and the highest.
    void SavePassLevel(int32_t level);
    // Makes that level the next; a replayed level never takes back the furthest one reached.
    void SaveWonLevel(int32_t level);
    void AddRetryCount() { Increase(dataModel.retryCount, 1); }
    void ResetRetryCount() { Store(dataModel.retryCount, 0); }
    void SetPlayingLevel(bool value) { Store(dataModel.isPlayLevel, value); }
    // The level number that analytics events carry, counted from 1.
    std::string GetLevelLogFirebaseEvent() const;
    // The configured level that campaign level `level` (counted from 0) plays. Read it, or play a Copy of it.
    const LevelCfModel& GetLevelConfig(int32_t level) const;
    // Takes newer remote versions of the campaign levels, where this build may have them.
    void ReloadLevelRemote();

    void AddWinStreakPoint(int32_t value);
    void ResetWinStreakReward();
    // Says whether that tier of the gold mode was reached and still unclaimed.
    bool ClaimWinStreakReward(size_t index);

    void ChangeADsKeepPlayingUsed(int32_t value) { Increase(dataModel.adsKeepPlayingUsed, value); }
    void ChangeADsX2RewardUsed(int32_t value) { Increase(dataModel.adsX2RewardUsed, value); }
    void SaveBoosterAreaCappingTime() { Store(dataModel.boosterAreaADsCappingTime, Now()); }

    int32_t GetADsBoosterUsed(BoosterIndex index) const { return dataModel.listADsBoosterUsed[IndexOf(index)]; }
    void SetADsBoosterUsed(BoosterIndex index, int32_t value)
    {
        Store(dataModel.listADsBoosterUsed[IndexOf(index)], value);
    }
    void ChangeADsBoosterUsed(BoosterIndex index, int32_t value)
    {
        Increase(dataModel.listADsBoosterUsed[IndexOf(index)], value);
    }

    int32_t GetADsBoosterPreUsed(BoosterPreIndex index) const
    {
        return dataModel.listADsBoosterPreUsed[IndexOf(index)];
    }
    void SetADsBoosterPreUsed(BoosterPreIndex index, int32_t value)
    {
        Store(dataModel.listADsBoosterPreUsed[IndexOf(index)], value);
    }
    void ChangeADsBoosterPreUsed(BoosterPreIndex index, int32_t value)
    {
        Increase(dataModel.listADsBoosterPreUsed[IndexOf(index)], value);
    }

    REGISTRY(ChangeLevelData)
    REGISTRY(CappingTime)

private:
    void Repair() override;
    void SaveLevel(int32_t selected, int32_t highest);
    void CheckNewDay();
    void ReportLevel() const;
};

}
