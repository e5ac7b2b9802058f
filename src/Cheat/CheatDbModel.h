#pragma once

#include "BaseGame/Database/GameDbModel.h"

namespace YmoGames::inline Models {

// The developer panel's switches. They stay on the device and survive a reset.
struct CheatDbModel : SavedRecord<CheatDbModel> {
    bool showCheat = false;
    bool skipItAd = false;
    bool skipRwAd = false;

    static constexpr auto Fields()
    {
        return std::tuple(Field{"showCheat", &Self::showCheat}, Field{"skipItAd", &Self::skipItAd},
                          Field{"skipRwAd", &Self::skipRwAd});
    }
};

}
