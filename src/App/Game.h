#pragma once

#include "Engine/Runtime.h"

namespace YmoGames::Mivora {

// One run of Mivora from its splash screen to its end: the one place where the scene is put together.
class Game {
public:
    Game(Assets& assets, AudioOutput& audio, uint64_t seed, PixelSize screen);

    // Opens a popup by its class name; false when there is none of that name.
    bool OpenPopup(std::string_view className);

    // Bottom first.
    std::vector<std::string> OpenPopups() const;

    Runtime runtime;

private:
    Handle<Object> _popupLayer;
};

}
