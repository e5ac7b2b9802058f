#pragma once

#include "BaseGame/Database/GameDbModel.h"

namespace YmoGames::inline Models {

// The chosen challenge and, for each, the most sub-levels won in one run: -1 before the first run, 0 once started.
struct ChallengeDbModel : SavedRecord<ChallengeDbModel> {
    int32_t levelCrazySelected = 0;
    std::vector<int32_t> listLevelCrazyStatus;
    // Kept for the nightmare challenges, which nothing plays yet.
    int32_t levelNightmareSelected = 0;
    std::vector<int32_t> listLevelNightmareStatus;

    static constexpr auto Fields()
    {
        return std::tuple(Field{"levelCrazySelected", "cs", &Self::levelCrazySelected},
                          Field{"listLevelCrazyStatus", "lc", &Self::listLevelCrazyStatus},
                          Field{"levelNightmareSelected", "ns", &Self::levelNightmareSelected},
                          Field{"listLevelNightmareStatus", "ln", &Self::listLevelNightmareStatus});
    }
};

using ChallengeCloudModel = CloudModel<ChallengeDbModel>;

}
