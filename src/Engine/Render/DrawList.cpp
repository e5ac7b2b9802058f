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

DrawList::DrawList(const Object& root)
{
    Visit(root, {.material = Vec4(1)});
}

void DrawList::Visit(const Object& object, Inherited state)
{
    if (!object.IsActive() || object.Get<Widget>())
        return;

    state.transform = state.transform * object.LocalMatrix();
    if (const auto* material = object.Get<Material>()) {
        const float fillHeight = TransformPoint(state.transform, {0, material->fillRatio, 0}).y;
        state.material = {material->tint.r, material->tint.g, material->tint.b, fillHeight};
        state.isPartlyFilled = material->fillRatio < Material::Filled;
    }
    if (const auto* outline = object.Get<Outline>(); outline && outline->enabled)
        state.highlight = Vec4(outline->color.r, outline->color.g, outline->color.b, 1) * 255.f;

    const auto* animator = object.Get<Animator>();
    state.isMoving |= state.isPartlyFilled || state.highlight.a > 0 || (animator && animator->IsMoving());

    if (auto* batch = object.Get<StaticBatch>())
        Add(batch->CurrentMesh(), state);
    if (const auto* renderer = object.Get<MeshRenderer>(); renderer && !renderer->mergedInto)
        Add(renderer->mesh, state);
    if (const auto* graphic = object.Get<Graphic>()) {
        Layer& layer = state.isMoving || graphic->IsMoving() ? moving : still;
        (state.transform[3].y < GroundHeight ? layer.flatOnGround : layer.flatAbove)
            .push_back({graphic, state.transform});
    }

    for (const auto& child : object.Children())
        Visit(*child, state);
}

void DrawList::Add(const std::shared_ptr<const Mesh>& mesh, const Inherited& state)
{
    if (mesh->indices.empty())
        return;

    Layer& layer = state.isMoving ? moving : still;
    auto& groups = state.isPartlyFilled ? layer.partlyFilled : state.highlight.a > 0 ? layer.outlined : layer.solid;
    auto group = std::ranges::find(groups, mesh, &Group::mesh);
    if (group == groups.end())
        group = groups.insert(group, {mesh});

    const Mat4 rows = glm::transpose(state.transform);
    group->instances.push_back({{rows[0], rows[1], rows[2]}, state.material, state.highlight});
}

}
