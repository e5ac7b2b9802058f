#pragma once

#include "Engine/Render/MeshRenderer.h"

namespace YmoGames::inline Engine {

// Draws the still meshes at and below its object as one. It can be moved as a whole; after moving or tinting a part,
// merge again. Parts that are hidden or destroyed drop out by themselves, and animated nodes are never taken in.
class StaticBatch final : public Component {
public:
    using Component::Component;

    // Merges what is below the object now.
    static void Combine(Object& object);

    // Up to date with the parts that are shown.
    const std::shared_ptr<const Mesh>& CurrentMesh();

private:
    struct Part {
        Handle<MeshRenderer> renderer;
        Mat4 transform;
        bool wasShown = false;
    };

    void OnCreate() override;
    void Collect();
    void CollectBelow(const Object& object, const Mat4& transform);
    void Bake();

    std::vector<Part> _parts;
    std::shared_ptr<const Mesh> _mesh;
};

}
