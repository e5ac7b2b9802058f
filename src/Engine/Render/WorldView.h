#pragma once

#include "Engine/Render/Camera.h"

namespace YmoGames::inline Engine {

// One look at the world.
struct WorldView {
    const Camera& camera;
    PixelSize size;
    // A photograph needs its alpha for opacity. On screen, alpha carries brightness for the smoothing pass.
    bool isTransparent;
};

}
