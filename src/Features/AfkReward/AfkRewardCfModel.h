#pragma once

#include "BaseGame/Models/RewardItem.h"

namespace YmoGames::inline Models {

// One step of the day's ladder of ads.
struct AfkRewardItemCfModel {
    // Its place in the ladder.
    int32_t index = 0;
    RewardList adsRwItem;

    static constexpr auto Fields()
    {
        return std::tuple(Field{"index", &AfkRewardItemCfModel::index},
                          Field{"adsRwItem", &AfkRewardItemCfModel::adsRwItem});
    }
};

// The interval treats: config/afkreward.json. A free treat comes back a while after each claim, and each day a
// ladder of treats can be taken, one ad a step.
struct AfkRewardCfModel {
    // Seconds from a free claim to the next.
    int32_t afkRewardTimer = 3600;
    RewardList listAfkRewardItem;
    std::vector<AfkRewardItemCfModel> listAfkRewardADsItem;

    static constexpr auto Fields()
    {
        using Self = AfkRewardCfModel;
        return std::tuple(Field{"afkRewardTimer", &Self::afkRewardTimer},
                          Field{"listAfkRewardItem", &Self::listAfkRewardItem},
                          Field{"listAfkRewardADsItem", &Self::listAfkRewardADsItem});
    }
};

}
