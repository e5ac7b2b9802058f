#pragma once

#include "Engine/Render/Atlas.h"
#include "Engine/Render/MeshPass.h"
#include "Engine/Render/QuadPass.h"
#include "Engine/Render/WorldTarget.h"

namespace YmoGames::inline Engine {

// Draws a world into a texture. Most of a cinema stands still, so that part is kept as a picture with its depth and
// drawn again only when something about it differs; each frame starts from a copy of it.
class WorldRenderer {
public:
    WorldRenderer(Atlas& atlas, MeshPass& meshes, QuadPass& quads)
        : _atlas(atlas)
        , _meshes(meshes)
        , _quads(quads)
    {
    }

    // Painting may change the atlas, so all of a frame's comes before any of its drawing.
    void Paint(const DrawList& world, const WorldView& view);

    // Leaves the result bound.
    void Draw(const DrawList& world, const WorldView& view, FrameStats& stats);
    // Whether drawing the painted world again would give the picture of the last drawing.
    bool IsAsLastDrawn(const DrawList& world, const WorldView& view) const;
    GLuint Texture() const { return _frame.Texture(); }

private:
    struct LayerQuads {
        QuadBatch onGround;
        QuadBatch above;
    };

    // All that the picture of the still things depends on.
    struct Likeness {
        PixelSize size;
        Mat4 viewProjection;
        Vec3 light;
        Color background;
        std::vector<DrawList::Group> meshes;
        std::vector<QuadBatch::Vertex> onGround;
        std::vector<QuadBatch::Vertex> above;

        bool operator==(const Likeness&) const = default;
    };

    // All that the things that move depend on, once the still ones are as they were.
    struct Motion {
        std::vector<DrawList::Group> solid;
        std::vector<DrawList::Group> outlined;
        std::vector<DrawList::Group> partlyFilled;
        std::vector<QuadBatch::Vertex> onGround;
        std::vector<QuadBatch::Vertex> above;

        bool operator==(const Motion&) const = default;
    };

    Likeness LikenessOf(const DrawList& world, const WorldView& view) const;
    Motion MotionOf(const DrawList& world) const;

    void PaintItems(const std::vector<DrawList::FlatItem>& items, const WorldView& view, QuadBatch& batch);
    void DrawLayer(const DrawList::Layer& layer, const LayerQuads& quads, const WorldView& view, FrameStats& stats);

    Atlas& _atlas;
    MeshPass& _meshes;
    QuadPass& _quads;
    LayerQuads _stillQuads;
    LayerQuads _movingQuads;
    std::optional<Likeness> _kept;
    std::optional<Motion> _lastMotion;
    WorldTarget _still;
    WorldTarget _frame;
};

}
