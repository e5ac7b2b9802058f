#pragma once

#include "BaseGame/Database/FeatureManager.h"
#include "Features/Challenge/ChallengeCfModel.h"
#include "Features/Challenge/ChallengeDbModel.h"

namespace YmoGames::Mivora::inline Challenge {

// Owns the challenges: which one is chosen, how far each run has ever got, and whether an open one waits to be tried.
class ChallengeManager final : public FeatureManager<ChallengeManager, ChallengeDbModel> {
public:
    explicit ChallengeManager(Object& object);

    ChallengeCfModel configModel;
    // Some open challenge has never been started.
    bool hasNotify = false;

    void ResetData() override;

    // The level cells see to it that only an open challenge is chosen.
    void SelectLevelCrazy(int32_t level);
    // The sub-levels won so far in the run of the chosen challenge; its best run is what stays.
    void SavePassLevelCrazy(int32_t subLevels);
    void UpdateNotify();
    // Locks and badges follow the campaign from now on.
    void AddCallbackUpdateUnlock();

    const ChallengeLevelCfModel* GetLevelCrazy(int32_t level) const;
    bool IsLevelCrazyUnlocked(int32_t level) const;
    // Open, and with sub-levels to play.
    bool CanPlayLevelCrazy(int32_t level) const;
    // -1 for a challenge never started.
    int32_t GetLevelCrazyStatus(int32_t level) const;

    REGISTRY(ChangeLevelSelect)
    REGISTRY(ChangeLevelData)

private:
    void Repair() override;
};

}
