#pragma once

#include "Engine/Render/Mesh.h"
#include "Engine/Scene/Component.h"

namespace YmoGames::inline Engine {

// Draws the shapes of its element, in the nearest Material at or above it.
class MeshRenderer final : public Component {
public:
    explicit MeshRenderer(Object& object);

    const std::shared_ptr<const Mesh> mesh;

    // The batch that draws it instead, while there is one.
    Handle<const Component> mergedInto;
};

}
