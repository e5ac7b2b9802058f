#pragma once

#include "BaseGame/Database/GameDbModel.h"

namespace YmoGames::inline Models {

// Who the player is.
struct ProfileDbModel : SavedRecord<ProfileDbModel> {
    // Of the device on which the profile was made.
    std::string deviceId;
    std::string username;
    int32_t avatar = 0;
    int64_t createdTime = 0;
    // Of the last upload to the cloud.
    int64_t updatedTime = 0;

    static constexpr auto Fields()
    {
        return std::tuple{
            Field{"deviceId", "di", &Self::deviceId},       Field{"username", "un", &Self::username},
            Field{"avatar", "av", &Self::avatar},           Field{"createdTime", "ct", &Self::createdTime},
            Field{"updatedTime", "ut", &Self::updatedTime},
        };
    }
};

using ProfileCloudModel = CloudModel<ProfileDbModel>;

}
