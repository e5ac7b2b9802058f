#pragma once

#include "Engine/Render/Brush.h"
#include "Engine/Render/Picture.h"
#include "Engine/UI/Graphic.h"

namespace YmoGames::inline Engine {

// A flat, unlit picture in the world: a shadow, an emblem, a pool of light. Without a picture of its own it shows its
// material's emblem.
class Decal final : public Graphic {
public:
    explicit Decal(Object& object);

    const Picture* picture;
    Brush brush;

    void Paint(Painter& painter) const override;

private:
    // Lying on the ground with its top away from the player, standing with its face to the player, or turning to the
    // camera.
    enum class Facing { Up, Front, Camera };

    Vec2 _size = Read("size", Vec2(1));
    Facing _facing;
};

}
