#pragma once

#include "BaseGame/Database/GameDbModel.h"

namespace YmoGames::inline Models {

// One opponent of the race. Its progress is looked up in its generated racer's tables; `point` and `time` only keep
// the last look.
struct LevelRaceUserDbModel {
    // The generated racer that it follows.
    int32_t index = 0;
    // Into the profile configuration's avatars.
    int32_t avatar = 0;
    std::string name;
    int32_t point = 0;
    int64_t time = 0;

    static constexpr auto Fields()
    {
        using Self = LevelRaceUserDbModel;
        return std::tuple{Field{"index", &Self::index}, Field{"avatar", &Self::avatar}, Field{"name", &Self::name},
                          Field{"point", &Self::point}, Field{"time", &Self::time}};
    }
};

// The level race: whether one runs or waits for its result, the player's levels in it, and the opponents.
struct LevelRaceDbModel : SavedRecord<LevelRaceDbModel> {
    // The local day of the last new-day check.
    int32_t year = 0;
    int32_t dayOfYear = 0;
    // Today's free race has been used.
    bool firstStart = false;
    // No race runs or waits for its result.
    bool showNewRace = true;
    bool inRace = false;
    // Unix seconds.
    int64_t startTime = 0;
    int32_t racePoint = 0;
    // Seconds from the start to the player's last level won in the race.
    int64_t finishTime = 0;
    bool rewardClaimed = false;
    // Fastest first.
    std::vector<LevelRaceUserDbModel> listUser;
    // Opponents drawn before version 1 are drawn again.
    int32_t raceVer = 0;

    static constexpr auto Fields()
    {
        return std::tuple{
            Field{"year", "y", &Self::year},
            Field{"dayOfYear", "dy", &Self::dayOfYear},
            Field{"firstStart", "fs", &Self::firstStart},
            Field{"showNewRace", "sn", &Self::showNewRace},
            Field{"inRace", "ir", &Self::inRace},
            Field{"startTime", "st", &Self::startTime},
            Field{"racePoint", "rp", &Self::racePoint},
            Field{"finishTime", "ft", &Self::finishTime},
            Field{"rewardClaimed", "rc", &Self::rewardClaimed},
            Field{"listUser", "lu", &Self::listUser},
            Field{"raceVer", "rv", &Self::raceVer},
        };
    }
};

using LevelRaceCloudModel = CloudModel<LevelRaceDbModel>;

}
