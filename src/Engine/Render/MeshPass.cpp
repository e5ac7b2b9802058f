/*
 * Draws the mesh groups of a draw list with one instanced call per group. Each mesh is uploaded
 * when first drawn and kept until it is gone, while instances are sent again for every draw. Four
 * styles share one shader text, told apart by a define and compiled on first use. In a frame
 * DrawSolid goes first, as it tidies the kept meshes and restarts the flush count.
 */
#include "Engine/Render/MeshPass.h"

#include <glm/gtc/type_ptr.hpp>

namespace YmoGames::inline Engine {

namespace {

// A flush lets a software renderer fill pixels on its other cores while this one goes on with vertices. Waking them has
// a price, so it is only done for this much work.
constexpr size_t TrianglesPerFlush = 14'000;

}

MeshPass::Uploaded::Uploaded(const Mesh& mesh)
{
    using Vertex = Mesh::Vertex;
    using Instance = DrawList::Instance;

    // Bound first, because the vertex array records the index buffer and the inputs set after it.
    glBindVertexArray(layout);
    Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, GL_STATIC_DRAW);
    Gl::Upload(GL_ARRAY_BUFFER, vertices, mesh.vertices, GL_STATIC_DRAW);
    Gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    Gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    Gl::SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, finish));

    // Still empty here: the inputs only remember which buffer to read, and DrawGroups fills it
    // before each draw.
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (GLuint row = 0; row < 3; ++row)
        Gl::SetAttribute(4 + row, 4, GL_FLOAT, sizeof(Instance), offsetof(Instance, rows) + row * sizeof(Vec4));
    Gl::SetAttribute(7, 4, GL_FLOAT, sizeof(Instance), offsetof(Instance, material));
    Gl::SetAttribute(8, 4, GL_UNSIGNED_BYTE, sizeof(Instance), offsetof(Instance, highlight));
    // Advances these inputs once per instance instead of once per vertex.
    for (GLuint location = 4; location <= 8; ++location)
        glVertexAttribDivisor(location, 1);
}

void MeshPass::DrawSolid(const DrawList::Layer& layer, const WorldView& view, FrameStats& stats)
{
    // The keys do not keep a mesh alive, so entries whose mesh is gone are dropped here, along
    // with their GL buffers.
    std::erase_if(_meshes, [](const auto& entry) { return entry.first.expired(); });
    // The count is unsigned, so with fresh stats a mark left from an earlier frame would make the
    // difference wrap round.
    _flushedTriangles = stats.triangles;
    DrawGroups(layer.solid, Style::Solid, view, stats);
    DrawGroups(layer.partlyFilled, Style::BelowFill, view, stats);
}

// The swollen hull leaves no depth behind, so its model covers all of it but the rim.
void MeshPass::DrawOutlinesAndGhosts(const DrawList::Layer& layer, const WorldView& view, FrameStats& stats)
{
    DrawGroups(layer.outlined, Style::Hull, view, stats);
    DrawGroups(layer.outlined, Style::Solid, view, stats);
    // Blended over what is already there, so it comes last.
    DrawGroups(layer.partlyFilled, Style::AboveFill, view, stats);
}

void MeshPass::DrawGroups(const std::vector<DrawList::Group>& groups, Style style, const WorldView& view,
                          FrameStats& stats)
{
    if (groups.empty())
        return;

    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    // Set anew for each style and not restored afterwards. Hulls and ghosts test depth under the
    // caller's settings but write none.
    glDepthMask(style == Style::Solid || style == Style::BelowFill);
    (style == Style::AboveFill ? glEnable : glDisable)(GL_BLEND);

    const Gl::Program& program = ProgramFor(style);
    // The camera looks along its z axis, so the way back to it is the opposite. One direction
    // serves the whole view, even in perspective, which lets the halfway vector be worked out
    // once.
    const Vec3 toViewer = -glm::normalize(Vec3(view.camera.GetObject().WorldMatrix()[2]));
    const Vec3 toLight = -glm::normalize(view.camera.light);
    program.Use();
    glUniformMatrix4fv(program["viewProjection"], 1, GL_FALSE, glm::value_ptr(view.camera.ViewProjection(view.size)));
    glUniform3fv(program["toViewer"], 1, glm::value_ptr(toViewer));
    glUniform3fv(program["toLight"], 1, glm::value_ptr(toLight));
    glUniform3fv(program["halfway"], 1, glm::value_ptr(glm::normalize(toViewer + toLight)));
    glUniform1i(program["keepsBrightnessInAlpha"], !view.isTransparent);

    for (const auto& [mesh, instances] : groups) {
        // Uploads only when the mesh is new, so later changes to its vertices or indices would not
        // show while the entry is kept.
        const Uploaded& uploaded = _meshes.try_emplace(mesh, *mesh).first->second;
        glBindVertexArray(uploaded.layout);
        Gl::Upload(GL_ARRAY_BUFFER, uploaded.instances, instances, GL_STREAM_DRAW);
        // The null pointer means the start of the index buffer that the vertex array holds.
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh->indices.size()), GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(instances.size()));
        stats.CountDraw(mesh->indices.size() / 3 * instances.size());
        // Checked after whole draws, which are never split: 30 copies of a mesh of 500 triangles
        // make 15,000 and cause a flush at once.
        if (stats.triangles - _flushedTriangles > TrianglesPerFlush) {
            glFlush();
            _flushedTriangles = stats.triangles;
        }
    }
}

// Compiles every style ahead of time, so that no first draw has to wait for it and a refused
// shader throws here.
void MeshPass::CompileAll()
{
    for (const Style style : {Style::Solid, Style::Hull, Style::BelowFill, Style::AboveFill})
        ProgramFor(style);
}

const Gl::Program& MeshPass::ProgramFor(Style style)
{
    if (const auto known = _programs.find(style); known != _programs.end())
        return known->second;

    // Indexed by the value of the style, so the names must stand in the order of the enum.
    constexpr const char* Defines[] = {"SOLID", "HULL", "BELOW_FILL", "ABOVE_FILL"};
    // The define goes ahead of the shared text, and Program puts the version line before both.
    return _programs.try_emplace(style, fmt::format("#define {}\n{}", Defines[static_cast<int>(style)], _shader))
        .first->second;
}

}
