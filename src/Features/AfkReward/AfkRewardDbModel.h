#pragma once

#include "BaseGame/Database/GameDbModel.h"

namespace YmoGames::inline Models {

// When the free treat comes back, and how far up today's ladder the player has come.
struct AfkRewardDbModel : SavedRecord<AfkRewardDbModel> {
    // The local day on which the ladder last started again.
    int32_t year = 0;
    int32_t dayOfYear = 0;
    // Unix seconds from which the free treat may be claimed.
    int64_t afkRewardTime = 0;
    // The step to take next; those below it are done today.
    int32_t afkRewardADsIndex = 0;

    static constexpr auto Fields()
    {
        return std::tuple{
            Field{"year", "y", &Self::year},
            Field{"dayOfYear", "dy", &Self::dayOfYear},
            Field{"afkRewardTime", "rt", &Self::afkRewardTime},
            Field{"afkRewardADsIndex", "rai", &Self::afkRewardADsIndex},
        };
    }
};

using AfkRewardCloudModel = CloudModel<AfkRewardDbModel>;

}
