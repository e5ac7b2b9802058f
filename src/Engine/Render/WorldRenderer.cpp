/*
 * Paints the flat items of the still, joining and moving layers into quad batches, then draws the
 * frame over a stored picture of the still layer. Paint has to come first in a frame, because both
 * the drawing and the comparisons read the vertices it leaves behind. Draw renews the stored
 * picture only when its likeness has changed or its surface was released, and ends by deciding
 * whether the next draw list should fold the joiners into it.
 */
#include "Engine/Render/WorldRenderer.h"

#include "Engine/Render/Painter.h"
#include "Engine/UI/Graphic.h"

namespace YmoGames::inline Engine {

namespace {

// Drawing what joins in every frame costs less than drawing the still world again, until it comes to this share of it;
// and once nothing more has joined for this long, it is taken into the picture.
constexpr size_t JoinersPerStill = 4;
constexpr int QuietFrames = 30;

size_t Count(const DrawList::Layer& layer)
{
    size_t count = layer.flatOnGround.size() + layer.flatAbove.size();
    for (const DrawList::Group& group : layer.solid)
        count += group.instances.size();
    return count;
}

}

void WorldRenderer::Paint(const DrawList& world, const WorldView& view)
{
    PaintItems(world.still.flatOnGround, view, _stillQuads.onGround);
    PaintItems(world.still.flatAbove, view, _stillQuads.above);
    PaintItems(world.joining.flatOnGround, view, _joiningQuads.onGround);
    PaintItems(world.joining.flatAbove, view, _joiningQuads.above);
    PaintItems(world.moving.flatOnGround, view, _movingQuads.onGround);
    PaintItems(world.moving.flatAbove, view, _movingQuads.above);
}

WorldRenderer::Likeness WorldRenderer::LikenessOf(const DrawList& world, const WorldView& view) const
{
    // On screen alpha is brightness.
    Color background = view.camera.background;
    if (!view.isTransparent)
        background.a = background.g;
    // The groups and vertices are copied, so a kept likeness still holds the earlier state after
    // Paint refills the batches.
    return {view.size,         view.camera.ViewProjection(view.size), view.camera.light,         background,
            world.still.solid, _stillQuads.onGround.vertices,         _stillQuads.above.vertices};
}

WorldRenderer::Motion WorldRenderer::MotionOf(const DrawList& world) const
{
    return {world.joining.solid,
            _joiningQuads.onGround.vertices,
            _joiningQuads.above.vertices,
            world.moving.solid,
            world.moving.outlined,
            world.moving.partlyFilled,
            _movingQuads.onGround.vertices,
            _movingQuads.above.vertices};
}

// Release leaves both records in place, so this can still answer true while the surfaces are gone.
bool WorldRenderer::IsAsLastDrawn(const DrawList& world, const WorldView& view) const
{
    return _kept && _lastMotion && *_kept == LikenessOf(world, view) && *_lastMotion == MotionOf(world);
}

void WorldRenderer::Draw(const DrawList& world, const WorldView& view, FrameStats& stats)
{
    // Flat things have soft edges already, and leave the brightness of what is beneath them alone.
    if (view.isTransparent)
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);

    Likeness likeness = LikenessOf(world, view);
    const Color background = likeness.background;
    _lastMotion = MotionOf(world);
    // An empty _kept is unequal to any likeness, so the first drawing fills the picture. After
    // Release the likeness may still match, but there is no surface, hence the second test.
    if (likeness != _kept || !_still) {
        _kept = std::move(likeness);
        _pictured = {world.stillOwners.begin(), world.stillOwners.end()};
        (_still ? *_still : _still.emplace()).Begin(view.size, background);
        DrawLayer(world.still, _stillQuads, view, stats);
    }
    (_frame ? *_frame : _frame.emplace()).BeginAsCopyOf(*_still);
    // The copy brought the depth along, so still things in front hide these.
    DrawLayer(world.joining, _joiningQuads, view, stats);
    DrawLayer(world.moving, _movingQuads, view, stats);
    WeighJoiners(world);
}

void WorldRenderer::Release()
{
    // Texture must not be asked for again before the next Draw.
    _still.reset();
    _frame.reset();
}

void WorldRenderer::WeighJoiners(const DrawList& world)
{
    const size_t joiners = Count(world.joining);
    // Starts again at 0 when the count changes, so it reaches 30 on the 31st frame in a row with
    // the same count.
    _framesWithTheseJoiners = joiners == _joiners ? _framesWithTheseJoiners + 1 : 0;
    _joiners = joiners;
    // With 1000 still triangles, 250 joining ones give 250 * 4 = 1000 and may wait, while 251 give
    // 1004 and are due for the picture.
    _isTakingInJoiners = joiners > 0
                      && (_framesWithTheseJoiners >= QuietFrames
                          || world.joining.Triangles() * JoinersPerStill > world.still.Triangles());
}

void WorldRenderer::PaintItems(const std::vector<DrawList::FlatItem>& items, const WorldView& view, QuadBatch& batch)
{
    const Mat4 eye = view.camera.GetObject().WorldMatrix();
    batch.Clear();
    Painter painter(_atlas, batch,
                    {view.camera.ViewProjection(view.size), view.camera.PixelsPerUnit(view.size), eye[0], -eye[1]});
    for (const auto& [graphic, transform] : items) {
        painter.state.transform = transform;
        graphic->Paint(painter);
    }
}

void WorldRenderer::DrawLayer(const DrawList::Layer& layer, const LayerQuads& quads, const WorldView& view,
                              FrameStats& stats)
{
    // Blended quads mix with what is already there, so the order counts: ground quads after the
    // solid meshes, and the upper ones last.
    _meshes.DrawSolid(layer, view, stats);
    _quads.Draw(quads.onGround, _atlas.Texture(), view.size, stats);
    _meshes.DrawOutlinesAndGhosts(layer, view, stats);
    _quads.Draw(quads.above, _atlas.Texture(), view.size, stats);
}

}
