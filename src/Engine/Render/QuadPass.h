/*
 * Keeps the shader, vertex layout and buffers that successive draws share.
 */
#pragma once

#include "Engine/Render/FrameStats.h"
#include "Engine/Render/Gl.h"
#include "Engine/Render/QuadBatch.h"

namespace YmoGames::inline Engine {

// Draws batches of quads, blended over what is there.
class QuadPass {
public:
    explicit QuadPass(const std::string& shader);

    void Draw(const QuadBatch& batch, GLuint atlas, PixelSize target, FrameStats& stats);

private:
    void ReserveIndices(size_t quadCount);

    Gl::Program _program;
    Gl::VertexArray _layout;
    Gl::Buffer _vertices;
    Gl::Buffer _indices;
    // How many quads the index buffer covers. It never falls, so smaller batches reuse the
    // indices.
    size_t _indexedQuads = 0;
};

}
