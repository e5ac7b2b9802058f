#pragma once

#include "Engine/Render/Mesh.h"
#include "Engine/Scene/Object.h"

#include <array>
#include <memory>
#include <unordered_set>
#include <vector>

namespace YmoGames::inline Engine {

class Graphic;

// What the world shows in one frame, with the copies of each mesh gathered so that they take one draw call.
class DrawList {
public:
    struct Instance {
        // The upper three rows of the world matrix.
        std::array<Vec4, 3> rows;
        // The tint, and in w the world height that "_FillRatio" stands for.
        Vec4 material;
        // Alpha is 0 without an outline.
        Pixel highlight;

        bool operator==(const Instance&) const = default;
    };

    struct Group {
        std::shared_ptr<const Mesh> mesh;
        std::vector<Instance> instances;

        bool operator==(const Group&) const = default;
    };

    struct FlatItem {
        const Graphic* graphic;
        Mat4 transform;
    };

    // Groups stand in the order in which the scene first shows their mesh.
    struct Layer {
        std::vector<Group> solid;
        std::vector<Group> outlined;
        std::vector<Group> partlyFilled;
        // Shadows lie on the ground, and are drawn before the outlines that stand on them.
        std::vector<FlatItem> flatOnGround;
        std::vector<FlatItem> flatAbove;

        // About what drawing it costs: its triangles, with two for each flat item.
        size_t Triangles() const;
    };

    // The objects whose still parts a kept picture holds.
    using Pictured = std::unordered_set<const Object*>;

    // Without a kept picture, all that stands still is `still`.
    explicit DrawList(const Object& root, const Pictured* pictured = nullptr);

    // What is being animated, outlined or revealed is moving. The rest will most likely look the same on the next
    // frame.
    Layer still;
    // Still, but not in the kept picture: what has just stopped moving or has just come. It is drawn with what moves
    // until the picture is drawn again, so that guests sitting down one after another do not each cost a drawing of
    // the whole still world.
    Layer joining;
    Layer moving;
    // The objects with a part in `still`, some more than once.
    std::vector<const Object*> stillOwners;

private:
    struct Inherited {
        Mat4 transform{1};
        Vec4 material;
        bool isMoving = false;
        bool isPartlyFilled = false;
        Pixel highlight{0};
    };

    void Visit(const Object& object, Inherited state);
    Layer& LayerOf(const Object& object, bool isMoving);
    void Add(const std::shared_ptr<const Mesh>& mesh, const Inherited& state, Layer& layer);

    const Pictured* _pictured;
};

}
