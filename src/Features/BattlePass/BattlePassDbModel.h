#pragma once

#include "BaseGame/Database/GameDbModel.h"

namespace YmoGames::inline Models {

// The season held, how far the player has come in it, and what has been claimed.
struct BattlePassDbModel : SavedRecord<BattlePassDbModel> {
    // year * 100 + month.
    int32_t curSeason = 0;
    // The season's last second.
    int64_t endTime = 0;
    bool passActive = false;
    // Steps 0 to levelCompleted - 1 are complete; it may reach the number of steps.
    int32_t levelCompleted = 0;
    // Towards the next step; past the last one they go on adding up.
    int32_t levelPoint = 0;
    int32_t bankPoint = 0;
    // Points earned after the season held was over wait here for the next one, with the season they were earned in;
    // 0 when there are none.
    int32_t tempSeason = 0;
    int32_t tempPoint = 0;
    // Claimed, by step.
    std::vector<bool> listFreeReward;
    std::vector<bool> listPassReward;

    static constexpr auto Fields()
    {
        return std::tuple{
            Field{"curSeason", "cs", &Self::curSeason},           Field{"endTime", "et", &Self::endTime},
            Field{"passActive", "pa", &Self::passActive},         Field{"levelCompleted", "lc", &Self::levelCompleted},
            Field{"levelPoint", "lp", &Self::levelPoint},         Field{"bankPoint", "bp", &Self::bankPoint},
            Field{"tempSeason", "ts", &Self::tempSeason},         Field{"tempPoint", "tp", &Self::tempPoint},
            Field{"listFreeReward", "fr", &Self::listFreeReward}, Field{"listPassReward", "pr", &Self::listPassReward},
        };
    }
};

using BattlePassCloudModel = CloudModel<BattlePassDbModel>;

}
