/*
 * Holds the player's tutorial flags, all false in a fresh record, and describes each one in
 * Fields() by a long name, a short name and a pointer to the member. TutorialManager's Save
 * methods turn single flags to true and its ResetData puts the whole record back to these
 * defaults, while TutorialController reads a flag before it opens an overlay.
 */
#pragma once

#include "BaseGame/Database/GameDbModel.h"

namespace YmoGames::inline Models {

// Which tutorials the player has been shown.
struct TutorialDbModel : SavedRecord<TutorialDbModel> {
    // This one says that the player has rated the game.
    bool tutReviewGameStatus = false;
    // From here on, false means that the tutorial may still be shown. The flag turns true just
    // before the overlay opens, not when the player finishes it.
    bool tutPlayCampaignStatus = false;
    bool tutWinStreakStatus = false;
    bool tutGraySeatStatus = false;
    bool tutBoosterTimeStatus = false;
    bool tutBoosterJumpStatus = false;
    bool tutBoosterAreaStatus = false;
    bool tutBoosterPreStatus = false;
    bool tutDailyQuestStatus = false;
    bool tutRouletteSpinStatus = false;
    bool tutBuildSkinStatus = false;
    bool tutLevelRaceStatus = false;
    bool tutBattlePassStatus = false;
    bool tutAfkRewardStatus = false;
    bool tutBadgeLeagueStatus = false;
    bool tutShopSpecialStatus = false;
    bool tutEventSpinStatus = false;
    bool tutChallengeStatus = false;

    // A new flag needs an entry here as well as a member, or code that walks this list will not
    // see it. The short names must stay distinct, and they can't be worked out from the long ones:
    // tutRouletteSpinStatus has "sw" and tutBattlePassStatus has "tt".
    static constexpr auto Fields()
    {
        return std::tuple{
            Field{"tutReviewGameStatus", "rg", &Self::tutReviewGameStatus},
            Field{"tutPlayCampaignStatus", "pc", &Self::tutPlayCampaignStatus},
            Field{"tutWinStreakStatus", "ws", &Self::tutWinStreakStatus},
            Field{"tutGraySeatStatus", "gs", &Self::tutGraySeatStatus},
            Field{"tutBoosterTimeStatus", "bt", &Self::tutBoosterTimeStatus},
            Field{"tutBoosterJumpStatus", "bj", &Self::tutBoosterJumpStatus},
            Field{"tutBoosterAreaStatus", "ba", &Self::tutBoosterAreaStatus},
            Field{"tutBoosterPreStatus", "bp", &Self::tutBoosterPreStatus},
            Field{"tutDailyQuestStatus", "dq", &Self::tutDailyQuestStatus},
            Field{"tutRouletteSpinStatus", "sw", &Self::tutRouletteSpinStatus},
            Field{"tutBuildSkinStatus", "bs", &Self::tutBuildSkinStatus},
            Field{"tutLevelRaceStatus", "lr", &Self::tutLevelRaceStatus},
            Field{"tutBattlePassStatus", "tt", &Self::tutBattlePassStatus},
            Field{"tutAfkRewardStatus", "ar", &Self::tutAfkRewardStatus},
            Field{"tutBadgeLeagueStatus", "bl", &Self::tutBadgeLeagueStatus},
            Field{"tutShopSpecialStatus", "ss", &Self::tutShopSpecialStatus},
            Field{"tutEventSpinStatus", "es", &Self::tutEventSpinStatus},
            Field{"tutChallengeStatus", "cs", &Self::tutChallengeStatus},
        };
    }
};

using TutorialCloudModel = CloudModel<TutorialDbModel>;

}
