#pragma once

#include "Engine/Render/Bitmap.h"
#include "Engine/Render/FrameStats.h"

#include <memory>
#include <string>

namespace YmoGames::inline Engine {

class Assets;
class Runtime;

// Draws a run's world and then its canvas into the window. It only reads the scene, so a run is the same with and
// without it. It must not outlive the window.
class Renderer {
public:
    explicit Renderer(Assets& assets);
    ~Renderer();

    FrameStats Draw(Runtime& runtime);

    // What was just drawn; read it before the window presents it.
    Bitmap Capture(PixelSize size) const;

    // Returns when the driver has really done all that it was asked to.
    void Finish() const;

    // What draws: the graphics driver's own name for it, such as "llvmpipe" for Mesa's software renderer.
    static std::string DriverName();

private:
    class Pipeline;

    std::unique_ptr<Pipeline> _pipeline;
};

}
