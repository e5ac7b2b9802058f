#pragma once

#include "BaseGame/Database/GameDbModel.h"

namespace YmoGames::inline Models {

// The player's progress. Levels are counted from 0.
struct GameplayDbModel : SavedRecord<GameplayDbModel> {
    int32_t levelSelected = 0;
    int32_t levelHighest = 0;
    // Levels lost since the last win.
    int32_t retryCount = 0;
    // A campaign level is under way; still set at the next start, it was abandoned.
    bool isPlayLevel = false;
    // Of the gold mode, with a flag for each tier that has been claimed.
    int32_t winStreakPoint = 0;
    std::vector<bool> listWinStreakRewardStatus;
    int32_t winStreakTimePoint = 0;
    // The local day that the counts of rewarded ads below belong to.
    int32_t year = 0;
    int32_t dayOfYear = 0;
    int32_t adsKeepPlayingUsed = 0;
    int32_t adsX2RewardUsed = 0;
    // When a booster was last granted for an ad.
    int64_t boosterAreaADsCappingTime = 0;
    std::vector<int32_t> listADsBoosterUsed;
    std::vector<int32_t> listADsBoosterPreUsed;

    static constexpr auto Fields()
    {
        return std::tuple{
            Field{"levelSelected", "ls", &Self::levelSelected},
            Field{"levelHighest", "lh", &Self::levelHighest},
            Field{"retryCount", "rc", &Self::retryCount},
            Field{"isPlayLevel", "ip", &Self::isPlayLevel},
            Field{"winStreakPoint", "ws", &Self::winStreakPoint},
            Field{"listWinStreakRewardStatus", "wsr", &Self::listWinStreakRewardStatus},
            Field{"winStreakTimePoint", "wt", &Self::winStreakTimePoint},
            Field{"year", "y", &Self::year},
            Field{"dayOfYear", "dy", &Self::dayOfYear},
            Field{"adsKeepPlayingUsed", "aku", &Self::adsKeepPlayingUsed},
            Field{"adsX2RewardUsed", "axu", &Self::adsX2RewardUsed},
            Field{"boosterAreaADsCappingTime", "bac", &Self::boosterAreaADsCappingTime},
            Field{"listADsBoosterUsed", "abu", &Self::listADsBoosterUsed},
            Field{"listADsBoosterPreUsed", "apu", &Self::listADsBoosterPreUsed},
        };
    }
};

using GameplayCloudModel = CloudModel<GameplayDbModel>;

}
