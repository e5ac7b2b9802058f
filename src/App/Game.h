#pragma once

#include "Engine/Runtime.h"
#include "Platform/LocalServices.h"

namespace YmoGames::Mivora {

// One run of Mivora from its splash screen to its end: the one place where the scene is put together. Only one can
// exist at a time.
class Game {
public:
    Game(Assets& assets, AudioOutput& audio, const Platform::Machine& machine, uint64_t seed, PixelSize screen);

    // A clean end: what is in the air is paid, and everything is saved.
    ~Game();

    Runtime runtime;

private:
    void CreateManagers();
};

}
