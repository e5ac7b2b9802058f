#pragma once

#include "BaseGame/Common/GameServices.h"
#include "BaseGame/Models/RewardItem.h"

namespace YmoGames::inline Models {

// One step of the pass: the points that complete it, and what it gives for free and to an owner of the pass.
struct BattlePassLevelCfModel {
    // Its place in the list, by which the record keeps its reward flags.
    int32_t level = 0;
    int32_t point = 200;
    RewardList listFreeReward;
    RewardList listPassReward;

    static constexpr auto Fields()
    {
        using Self = BattlePassLevelCfModel;
        return std::tuple{
            Field{"level", &Self::level},
            Field{"point", &Self::point},
            Field{"listFreeReward", &Self::listFreeReward},
            Field{"listPassReward", &Self::listPassReward},
        };
    }
};

// The monthly pass: config/battlepass.json.
struct BattlePassCfModel {
    std::vector<BattlePassLevelCfModel> listLevel;
    // The most gold that the bank holds.
    int32_t bankMaxStack = 5000;

    int32_t LevelCount() const { return static_cast<int32_t>(listLevel.size()); }

    // The last second of the season's month, 23:59:59 on its last day by the player's clock.
    static Platform::UnixTime GetEndTime(int32_t season);
    // The season of the month in which that moment falls by the player's clock: year * 100 + month.
    static int32_t SeasonOf(Platform::UnixTime instant);
    static bool IsSeason(int32_t season);

    static constexpr auto Fields()
    {
        using Self = BattlePassCfModel;
        return std::tuple{Field{"listLevel", &Self::listLevel}, Field{"bankMaxStack", &Self::bankMaxStack}};
    }
};

}
