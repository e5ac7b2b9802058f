#pragma once

#include <cstddef>

namespace YmoGames::inline Engine {

// What one frame asked of the graphics driver.
struct FrameStats {
    int drawCalls = 0;
    size_t triangles = 0;

    void CountDraw(size_t triangleCount)
    {
        ++drawCalls;
        triangles += triangleCount;
    }
};

}
