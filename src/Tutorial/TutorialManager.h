#pragma once

#include "BaseGame/Database/FeatureManager.h"
#include "BaseGame/Models/GameEnums.h"
#include "Tutorial/TutorialCfModel.h"
#include "Tutorial/TutorialDbModel.h"

namespace YmoGames::Mivora::inline Tutorial {

// Knows at which level each feature opens, and which tutorials the player has been shown.
class TutorialManager final : public FeatureManager<TutorialManager, TutorialDbModel> {
public:
    using FeatureManager::FeatureManager;

    TutorialCfModel configModel;

    void ResetData() override;
    void ReloadRemoteConfig();

    // Whether a feature that opens at that level is open: from the moment the player has reached it.
    static bool IsUnlocked(int32_t unlockLevel);

    int32_t GetLevelUnlockBooster(BoosterIndex index) const;
    int32_t GetLevelUnlockBoosterPre(BoosterPreIndex index) const;
    // The level from which a quest of that type can be done.
    int32_t GetLevelUnlockQuest(QuestType type) const;

    void SaveTutReviewGame() { Store(dataModel.tutReviewGameStatus, true); }
    void SaveTutPlayCampaign() { Store(dataModel.tutPlayCampaignStatus, true); }
    void SaveTutWinStreak() { Store(dataModel.tutWinStreakStatus, true); }
    void SaveTutGraySeat() { Store(dataModel.tutGraySeatStatus, true); }
    void SaveTutBoosterTime() { Store(dataModel.tutBoosterTimeStatus, true); }
    void SaveTutBoosterJump() { Store(dataModel.tutBoosterJumpStatus, true); }
    void SaveTutBoosterArea() { Store(dataModel.tutBoosterAreaStatus, true); }
    void SaveTutBoosterPre() { Store(dataModel.tutBoosterPreStatus, true); }
    void SaveTutDailyQuest() { Store(dataModel.tutDailyQuestStatus, true); }
    void SaveTutRouletteSpin() { Store(dataModel.tutRouletteSpinStatus, true); }
    void SaveTutBuildSkin() { Store(dataModel.tutBuildSkinStatus, true); }
    void SaveTutLevelRace() { Store(dataModel.tutLevelRaceStatus, true); }
    void SaveTutBattlePass() { Store(dataModel.tutBattlePassStatus, true); }
    void SaveTutAfkReward() { Store(dataModel.tutAfkRewardStatus, true); }
    void SaveTutBadgeLeague() { Store(dataModel.tutBadgeLeagueStatus, true); }
    void SaveTutShopSpecial() { Store(dataModel.tutShopSpecialStatus, true); }
    void SaveTutEventSpin() { Store(dataModel.tutEventSpinStatus, true); }
    void SaveTutChallenge() { Store(dataModel.tutChallengeStatus, true); }
};

}
