#pragma once

#include "Engine/Render/Picture.h"
#include "Engine/Scene/Component.h"

namespace YmoGames::inline Engine {

// What can differ between two copies of one model. It applies to every mesh at or below its object, and copies in
// different materials are still drawn together.
class Material final : public Component {
public:
    // Values of the shaders' "_FillRatio" at which all of a model shows, and none of it.
    static constexpr float Filled = 10;
    static constexpr float Unfilled = -10;

    explicit Material(Object& object);

    Color tint = Read("tint", Color::White());

    // Shown by the decals that have no picture of their own.
    const Picture* emblem;

    // The height above this object up to which its meshes are solid; above it they show as a faint ghost.
    float fillRatio = Read("_FillRatio", Filled);

    static const Material* Above(const Object& object);
};

}
