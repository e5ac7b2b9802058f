#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Gl.h"

namespace YmoGames::inline Engine {

// A surface with depth that the world is drawn on. Both ways of beginning leave it bound.
class WorldTarget {
public:
    void Begin(PixelSize size, Color background);
    void BeginAsCopyOf(const WorldTarget& other);

    GLuint Texture() const { return _color; }

private:
    void Bind(PixelSize size);

    PixelSize _size{0};
    Gl::Framebuffer _framebuffer;
    Gl::Texture _color;
    Gl::Renderbuffer _depth;
};

}
