#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/FrameStats.h"
#include "Engine/Render/Gl.h"

#include <optional>

namespace YmoGames::inline Engine {

// Copies the drawn world to the bound framebuffer and anti-aliases it on the way. Multisampling would take a software
// renderer twice the time and 30 MB more.
class SmoothingPass {
public:
    explicit SmoothingPass(std::string shader)
        : _shader(std::move(shader))
    {
    }

    // Compiles what would otherwise be compiled when first needed.
    const Gl::Program& Compile() { return _program ? *_program : _program.emplace(_shader); }

    void Draw(GLuint world, Vec2 size, FrameStats& stats);

private:
    std::string _shader;
    // Compiled when first needed, which is not for the splash screen.
    std::optional<Gl::Program> _program;
    Gl::VertexArray _noAttributes;
};

}
