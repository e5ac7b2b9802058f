#pragma once

#include "Engine/Render/Atlas.h"
#include "Engine/Render/MeshPass.h"
#include "Engine/Render/QuadPass.h"
#include "Engine/Render/WorldTarget.h"

namespace YmoGames::inline Engine {

// Draws a world into a texture. Most of a cinema stands still, so that part is kept as a picture with its depth and
// drawn again only when something about it differs; each frame starts from a copy of it. What comes to stand still
// joins the picture in batches: until then it is drawn with what moves.
class WorldRenderer {
public:
    WorldRenderer(Atlas& atlas, MeshPass& meshes, QuadPass& quads)
        : _atlas(atlas)
        , _meshes(meshes)
        , _quads(quads)
    {
    }

    // What the next frame's draw list is to take as in the kept picture; none when the picture is to take in all
    // that stands still.
    const DrawList::Pictured* Pictured() const { return _isTakingInJoiners ? nullptr : &_pictured; }

    // Painting may change the atlas, so all of a frame's comes before any of its drawing.
    void Paint(const DrawList& world, const WorldView& view);

    // Leaves the result bound.
    void Draw(const DrawList& world, const WorldView& view, FrameStats& stats);
    // Whether drawing the painted world again would give the picture of the last drawing.
    bool IsAsLastDrawn(const DrawList& world, const WorldView& view) const;
    GLuint Texture() const { return _frame->Texture(); }

    // While a picture of the drawn world stands in for it, its surfaces give their memory back; drawing next draws
    // the still things again.
    void Release();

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

    // All that the things that move or join depend on, once the still ones are as they were.
    struct Motion {
        std::vector<DrawList::Group> joining;
        std::vector<QuadBatch::Vertex> joiningOnGround;
        std::vector<QuadBatch::Vertex> joiningAbove;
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
    void WeighJoiners(const DrawList& world);

    Atlas& _atlas;
    MeshPass& _meshes;
    QuadPass& _quads;
    LayerQuads _stillQuads;
    LayerQuads _joiningQuads;
    LayerQuads _movingQuads;
    std::optional<Likeness> _kept;
    std::optional<Motion> _lastMotion;
    DrawList::Pictured _pictured;
    // How many of them there were in the last frame, and for how many frames that has not changed.
    size_t _joiners = 0;
    int _framesWithTheseJoiners = 0;
    bool _isTakingInJoiners = false;
    // Empty while released.
    std::optional<WorldTarget> _still;
    std::optional<WorldTarget> _frame;
};

}
