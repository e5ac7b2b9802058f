#pragma once

#include "BaseGame/Database/Fields.h"

namespace YmoGames::inline Models {

// The avatars of the player and of generated opponents: config/profile.json.
struct ProfileCfModel {
    // Picture names. Records keep an index into the list, so new ones go at its end.
    std::vector<std::string> listAvatar;
    std::vector<int32_t> listLevelUnlockAvatar;

    // For an index from a record that has not been repaired, such as the cloud's.
    const std::string& AvatarOrFirst(int32_t index) const
    {
        return listAvatar[index >= 0 && index < std::ssize(listAvatar) ? index : 0];
    }

    static constexpr auto Fields()
    {
        return std::tuple(Field{"listAvatar", &ProfileCfModel::listAvatar},
                          Field{"listLevelUnlockAvatar", &ProfileCfModel::listLevelUnlockAvatar});
    }
};

}
