#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Render/FrameStats.h"
#include "Engine/Render/Gl.h"
#include "Engine/Render/WorldView.h"

#include <map>

namespace YmoGames::inline Engine {

// Draws the lit meshes of the world.
class MeshPass {
public:
    explicit MeshPass(std::string shader)
        : _shader(std::move(shader))
    {
    }

    // Compiles what would otherwise be compiled when first needed.
    void CompileAll();

    void DrawSolid(const DrawList::Layer& layer, const WorldView& view, FrameStats& stats);
    void DrawOutlinesAndGhosts(const DrawList::Layer& layer, const WorldView& view, FrameStats& stats);

private:
    struct Uploaded {
        explicit Uploaded(const Mesh& mesh);

        Gl::VertexArray layout;
        Gl::Buffer vertices;
        Gl::Buffer indices;
        Gl::Buffer instances;
    };

    // The variants of the shader; each is compiled when it is first needed.
    enum class Style { Solid, Hull, BelowFill, AboveFill };

    void DrawGroups(const std::vector<DrawList::Group>& groups, Style style, const WorldView& view, FrameStats& stats);
    const Gl::Program& ProgramFor(Style style);

    std::string _shader;
    size_t _flushedTriangles = 0;
    std::map<Style, Gl::Program> _programs;
    std::map<std::weak_ptr<const Mesh>, Uploaded, std::owner_less<>> _meshes;
};

}
