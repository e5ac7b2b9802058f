#pragma once

#include "BaseGame/Database/GameDbModel.h"

namespace YmoGames::inline Models {

// What the player owns to spend. Times are Unix seconds, and lists go by booster index.
struct CurrencyDbModel : SavedRecord<CurrencyDbModel> {
    int64_t gold = 0;
    int32_t ticket = 0;
    int32_t heart = 0;
    // The raised heart cap is in force.
    bool heartExtra = false;
    // The instant from which the next heart is counted.
    int64_t heartRecoveryTime = 0;
    // The last second of endless hearts.
    int64_t heartEndlessTime = 0;
    std::vector<int32_t> listBooster;
    // 0 until the booster is introduced, then 1, and one more for each use.
    std::vector<int32_t> listBoosterUsed;
    std::vector<int32_t> listBoosterPre;
    std::vector<int32_t> listBoosterPreUsed;

    static constexpr auto Fields()
    {
        return std::tuple{
            Field{"gold", "g", &Self::gold},
            Field{"ticket", "t", &Self::ticket},
            Field{"heart", "h", &Self::heart},
            Field{"heartExtra", "he", &Self::heartExtra},
            Field{"heartRecoveryTime", "hrt", &Self::heartRecoveryTime},
            Field{"heartEndlessTime", "het", &Self::heartEndlessTime},
            Field{"listBooster", "lb", &Self::listBooster},
            Field{"listBoosterUsed", "lbu", &Self::listBoosterUsed},
            Field{"listBoosterPre", "lp", &Self::listBoosterPre},
            Field{"listBoosterPreUsed", "lpu", &Self::listBoosterPreUsed},
        };
    }
};

using CurrencyCloudModel = CloudModel<CurrencyDbModel>;

}
