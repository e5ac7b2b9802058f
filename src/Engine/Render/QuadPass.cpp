/*
 * Uploads a whole batch at once and then issues one indexed draw call for each run, so that
 * clipping is all that changes between calls. The constructor fixes the vertex layout, Draw
 * streams the vertices, and ReserveIndices keeps an index buffer that successive batches share.
 * The caller has to bind the framebuffer and set the viewport, depth test and blend function
 * beforehand.
 */
#include "Engine/Render/QuadPass.h"

#include <bit>

namespace YmoGames::inline Engine {

namespace {

void SetClip(const std::optional<Rect>& clip, PixelSize target)
{
    if (!clip)
        return glDisable(GL_SCISSOR_TEST);

    const PixelSize min = glm::round(clip->min);
    // An inverted clip becomes an empty one, as a negative width or height is a GL error that
    // leaves the previous box in force.
    const PixelSize max = glm::max(PixelSize(glm::round(clip->max)), min);
    glEnable(GL_SCISSOR_TEST);
    // GL counts from the bottom: in a target 100 high, a clip from y 10 to 30 starts at 100 - 30 =
    // 70.
    glScissor(min.x, target.y - max.y, max.x - min.x, max.y - min.y);
}

}

QuadPass::QuadPass(const std::string& shader)
    : _program(shader)
{
    using Vertex = QuadBatch::Vertex;
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    Gl::SetAttribute(0, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, clipPosition));
    Gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, texture));
    Gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    Gl::SetAttribute(3, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, sharpness));
}

void QuadPass::Draw(const QuadBatch& batch, GLuint atlas, PixelSize target, FrameStats& stats)
{
    if (batch.vertices.empty())
        return;

    _program.Use();
    glBindTexture(GL_TEXTURE_2D, atlas);
    glBindVertexArray(_layout);
    // GL keeps the element buffer binding in the vertex array, so the layout has to be bound
    // first.
    ReserveIndices(batch.vertices.size() / 4);
    Gl::Upload(GL_ARRAY_BUFFER, _vertices, batch.vertices, GL_STREAM_DRAW);

    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    for (size_t i = 0; i < batch.runs.size(); ++i) {
        // A run that starts at vertex 8, with the next at 20, holds quads 2 to 4: 18 indices from
        // index 12 on.
        const size_t first = batch.runs[i].firstVertex / 4;
        const size_t end = (i + 1 < batch.runs.size() ? batch.runs[i + 1].firstVertex : batch.vertices.size()) / 4;
        SetClip(batch.runs[i].clip, target);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - first) * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * 6 * sizeof(uint32_t)));
        stats.CountDraw((end - first) * 2);
    }
    glDisable(GL_SCISSOR_TEST);
}

void QuadPass::ReserveIndices(size_t quadCount)
{
    if (quadCount <= _indexedQuads)
        return;

    // Rounding up to a power of two makes growth rare: 5 quads reserve 8.
    _indexedQuads = std::bit_ceil(quadCount);
    std::vector<uint32_t> indices;
    for (uint32_t first = 0; first < _indexedQuads * 4; first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, indices, GL_STATIC_DRAW);
}

}
