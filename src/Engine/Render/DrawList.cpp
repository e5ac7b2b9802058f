/*
 * Walks the scene once and sorts what it shows into three layers: still, joining and moving.
 * Transform, material, highlight and movement pass from parent to child by value, so siblings do
 * not affect each other. Meshes become instances grouped by mesh, and graphics become flat items.
 */
#include "Engine/Render/DrawList.h"

#include "Engine/Render/Material.h"
#include "Engine/Render/Outline.h"
#include "Engine/Render/StaticBatch.h"
#include "Engine/Tween/Animator.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Widget.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace YmoGames::inline Engine {

namespace {

constexpr float GroundHeight = 0.05f;

}

size_t DrawList::Layer::Triangles() const
{
    size_t triangles = 2 * (flatOnGround.size() + flatAbove.size());
    for (const auto* groups : {&solid, &outlined, &partlyFilled}) {
        for (const Group& group : *groups)
            triangles += group.mesh->indices.size() / 3 * group.instances.size();
    }
    return triangles;
}

DrawList::DrawList(const Object& root, const Pictured* pictured)
    : _pictured(pictured)
{
    Visit(root, {.material = Vec4(1)});
}

// Movement outranks the kept picture. Choosing `still` also records the object as an owner, so
// call this only for a part about to be added.
DrawList::Layer& DrawList::LayerOf(const Object& object, bool isMoving)
{
    if (isMoving)
        return moving;
    if (_pictured && !_pictured->contains(&object))
        return joining;
    stillOwners.push_back(&object);
    return still;
}

void DrawList::Visit(const Object& object, Inherited state)
{
    if (!object.IsActive() || object.Get<Widget>())
        return;

    // The parent's transform comes first, then the object's own.
    state.transform = state.transform * object.LocalMatrix();
    if (const auto* material = object.Get<Material>()) {
        // Turns the fill height from the object's space to the world's: a ratio of 0.5 on an
        // upright object at height 1, scaled by 2, gives 2.
        const float fillHeight = TransformPoint(state.transform, {0, material->fillRatio, 0}).y;
        state.material = {material->tint.r, material->tint.g, material->tint.b, fillHeight};
        state.isPartlyFilled = material->fillRatio < Material::Filled;
    }
    // An alpha of 255 is what marks the state as outlined further down.
    if (const auto* outline = object.Get<Outline>(); outline && outline->enabled)
        state.highlight = Vec4(outline->color.r, outline->color.g, outline->color.b, 1) * 255.f;

    const auto* animator = object.Get<Animator>();
    // Once set it holds for everything below, since a moving parent carries its children along. It
    // must follow the material and outline, which it reads.
    state.isMoving |= state.isPartlyFilled || state.highlight.a > 0 || (animator && animator->IsMoving());

    if (auto* batch = object.Get<StaticBatch>())
        Add(batch->CurrentMesh(), state, LayerOf(object, state.isMoving));
    if (const auto* renderer = object.Get<MeshRenderer>(); renderer && !renderer->mergedInto)
        Add(renderer->mesh, state, LayerOf(object, state.isMoving));
    // A graphic's own movement affects only its own layer, not its children.
    if (const auto* graphic = object.Get<Graphic>()) {
        Layer& layer = LayerOf(object, state.isMoving || graphic->IsMoving());
        (state.transform[3].y < GroundHeight ? layer.flatOnGround : layer.flatAbove)
            .push_back({graphic, state.transform});
    }

    for (const auto& child : object.Children())
        Visit(*child, state);
}

// Being partly filled wins over being outlined. Copies share a group only if they point to the
// same mesh object; a new mesh goes to the end, which keeps the order of first appearance.
void DrawList::Add(const std::shared_ptr<const Mesh>& mesh, const Inherited& state, Layer& layer)
{
    if (mesh->indices.empty())
        return;

    auto& groups = state.isPartlyFilled ? layer.partlyFilled : state.highlight.a > 0 ? layer.outlined : layer.solid;
    auto group = std::ranges::find(groups, mesh, &Group::mesh);
    if (group == groups.end())
        group = groups.insert(group, {mesh});

    // Matrices are stored by column, so transposing makes the rows accessible. The fourth row of a
    // world matrix is always 0, 0, 0, 1 and is left out.
    const Mat4 rows = glm::transpose(state.transform);
    group->instances.push_back({{rows[0], rows[1], rows[2]}, state.material, state.highlight});
}

}
