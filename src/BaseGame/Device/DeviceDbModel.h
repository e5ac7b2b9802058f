#pragma once

#include "BaseGame/Database/GameDbModel.h"

namespace YmoGames::inline Models {

// The three switches of the settings. They stay on the device.
struct DeviceDbModel : SavedRecord<DeviceDbModel> {
    bool music = true;
    bool sound = true;
    bool vibration = true;

    static constexpr auto Fields()
    {
        return std::tuple(Field{"music", &Self::music}, Field{"sound", &Self::sound},
                          Field{"vibration", &Self::vibration});
    }
};

}
