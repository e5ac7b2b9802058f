#pragma once

#include "BaseGame/Database/GameDbModel.h"

namespace YmoGames::inline Models {

// One generated opponent of the league.
struct RankingUserDbModel {
    // Its score template, a position in the tier's templates.
    int32_t index = 0;
    // A position in the profile configuration's avatars.
    int32_t avatar = 0;
    std::string name;
    // The score that the league list last showed for it. Only the list writes it, and never saves it for that.
    int32_t point = 0;

    bool operator==(const RankingUserDbModel&) const = default;

    static constexpr auto Fields()
    {
        using Self = RankingUserDbModel;
        return std::tuple(Field{"index", &Self::index}, Field{"avatar", &Self::avatar}, Field{"name", &Self::name},
                          Field{"point", &Self::point});
    }
};

// The player's league week: tier, points and opponents.
struct RankingDbModel : SavedRecord<RankingDbModel> {
    // The version that ResetData writes; a record from before versions reads 0 and gets new opponents.
    static constexpr int32_t Version = 1;

    // The league week, local Monday 00:00 to the next, in Unix seconds.
    int64_t startTime = 0;
    int64_t endTime = 0;
    // A RankingTier.
    int32_t curRank = 0;
    int32_t curPoint = 0;
    // Points earned after the week's end, while the league waits to be finished. The next league starts with them.
    int32_t tempPoint = 0;
    // In descending order of template, which is descending order of score at every moment.
    std::vector<RankingUserDbModel> listUser;
    int32_t rankVer = 0;

    static constexpr auto Fields()
    {
        return std::tuple{
            Field{"startTime", "st", &Self::startTime}, Field{"endTime", "et", &Self::endTime},
            Field{"curRank", "cr", &Self::curRank},     Field{"curPoint", "cp", &Self::curPoint},
            Field{"tempPoint", "tp", &Self::tempPoint}, Field{"listUser", "ls", &Self::listUser},
            Field{"rankVer", "rv", &Self::rankVer},
        };
    }
};

using RankingCloudModel = CloudModel<RankingDbModel>;

}
