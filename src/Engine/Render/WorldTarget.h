#pragma once

#include "Engine/Render/Gl.h"
#include "Engine/Render/WorldView.h"

namespace YmoGames::inline Engine {

// The surface that the world is drawn on before its edges are smoothed. The interface has smooth edges of its own and
// is drawn straight to the window.
class WorldTarget {
public:
    void Begin(const WorldView& view);

    GLuint Texture() const { return _color; }

private:
    void Resize(PixelSize size);

    PixelSize _size{0};
    Gl::Framebuffer _framebuffer;
    Gl::Texture _color;
    Gl::Renderbuffer _depth;
};

}
