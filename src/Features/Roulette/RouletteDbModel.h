#pragma once

#include "BaseGame/Database/GameDbModel.h"

namespace YmoGames::inline Models {

// The day's spins of the roulette, and the bonus spins that the player holds or is earning.
struct RouletteDbModel : SavedRecord<RouletteDbModel> {
    // The local day that the spins belong to.
    int32_t year = 0;
    int32_t dayOfYear = 0;
    // Free and ad spins taken today, counted from minus the day's free spins: below 0 a free spin is left, and from
    // 0 on the ad spins are counted.
    int32_t spinToday = 0;
    int32_t spinBonus = 0;
    // Campaign wins towards the next bonus spin.
    int32_t spinBonusCounter = 0;

    static constexpr auto Fields()
    {
        return std::tuple{
            Field{"year", "y", &Self::year},
            Field{"dayOfYear", "dy", &Self::dayOfYear},
            Field{"spinToday", "st", &Self::spinToday},
            Field{"spinBonus", "sb", &Self::spinBonus},
            Field{"spinBonusCounter", "sc", &Self::spinBonusCounter},
        };
    }
};

using RouletteCloudModel = CloudModel<RouletteDbModel>;

}
