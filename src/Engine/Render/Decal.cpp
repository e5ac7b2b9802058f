/*
 * Draws one flat picture in the world, its own or else the emblem of the nearest material at or
 * above it. It turns the painter's transform to suit the facing before it draws, and draws nothing
 * when neither picture is there.
 */
#include "Engine/Render/Decal.h"

#include "Engine/Render/Material.h"
#include "Engine/Render/Painter.h"
#include "Engine/Render/PictureLibrary.h"
#include "Engine/Runtime.h"

namespace YmoGames::inline Engine {

Decal::Decal(Object& object)
    : Graphic(object)
    , picture(GetRuntime().assets.Pictures().FromAttribute(Source(), "picture"))
    , brush(Brush::FromAttributes(Source()))
    , _facing(
          Source().Choose<Facing>("facing", {{"up", Facing::Up}, {"front", Facing::Front}, {"camera", Facing::Camera}}))
{
}

void Decal::Paint(Painter& painter) const
{
    const Material* material = picture ? nullptr : Material::Above(GetObject());
    const Picture* shown = material ? material->emblem : picture;
    if (!shown)
        return;

    // A reference into the painter's state, so the axes set below apply to the Draw that follows.
    Mat4& transform = painter.state.transform;
    // Facing the camera keeps only the object's position and the length of its x axis, which
    // scales both directions.
    if (_facing == Facing::Camera)
        transform = painter.FacingViewer(transform[3], 0, Vec2(glm::length(transform[0])));
    else
        transform[1] = _facing == Facing::Up ? -transform[2] : -transform[1];
    painter.Draw(*shown, Rect::Around(Vec2(0), _size), brush);
}

}
