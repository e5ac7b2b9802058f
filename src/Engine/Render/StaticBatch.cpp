/*
 * Gathers the mesh renderers at and below an object, with their transforms relative to it, and
 * appends the shown ones to one mesh. Collect claims the renderers through mergedInto and drops
 * the old mesh; CurrentMesh compares what is shown with what was baked, and bakes again only after
 * a change.
 */
#include "Engine/Render/StaticBatch.h"

#include "Engine/Render/Material.h"
#include "Engine/Render/Outline.h"
#include "Engine/Tween/Animator.h"

namespace YmoGames::inline Engine {

namespace {

// One mesh has one material, so the tint of a part's own becomes part of its colours.
void BakeTint(std::span<Mesh::Vertex> vertices, Color tint)
{
    for (Mesh::Vertex& vertex : vertices) {
        // Alpha is the share of the tint that a vertex takes: a channel of 100 with tint 0.5 and
        // alpha 200 becomes 200. The tint is then used up, so alpha ends at 0.
        const Vec3 color = Vec3(vertex.color) + Vec3(tint.r, tint.g, tint.b) * static_cast<float>(vertex.color.a);
        vertex.color = Pixel(glm::min(color, 255.f), 0);
    }
}

}

void StaticBatch::Combine(Object& object)
{
    auto* batch = object.Get<StaticBatch>();
    (batch ? *batch : object.Add<StaticBatch>()).Collect();
}

const std::shared_ptr<const Mesh>& StaticBatch::CurrentMesh()
{
    for (Part& part : _parts) {
        // A part that another batch has claimed since counts as hidden here.
        const bool isShown =
            part.renderer && part.renderer->GetObject().IsActive() && part.renderer->mergedInto.Get() == this;
        // The loop goes on after a change, because Bake relies on every wasShown being current.
        if (std::exchange(part.wasShown, isShown) != isShown)
            _mesh.reset();
    }
    if (!_mesh)
        Bake();
    return _mesh;
}

void StaticBatch::OnCreate()
{
    if (Read("merge", false))
        Collect();
}

void StaticBatch::Collect()
{
    // Releases only what still belongs to this batch, not what another has claimed.
    for (const Part& part : _parts) {
        if (part.renderer && part.renderer->mergedInto.Get() == this)
            part.renderer->mergedInto = {};
    }
    _parts.clear();
    _mesh.reset();
    CollectBelow(GetObject(), Mat4(1));
}

void StaticBatch::CollectBelow(const Object& object, const Mat4& transform)
{
    if (auto* renderer = object.Get<MeshRenderer>()) {
        renderer->mergedInto = this;
        _parts.push_back({renderer, transform});
    }
    // Animated children are passed over below, so this concerns the batch's own object: its mesh
    // is taken, but nothing beneath it.
    if (object.Get<Animator>())
        return;
    for (const auto& child : object.Children()) {
        if (!child->Get<Animator>() && !child->Get<Outline>())
            CollectBelow(*child, transform * child->LocalMatrix());
    }
}

void StaticBatch::Bake()
{
    auto merged = std::make_shared<Mesh>();
    const Material* shared = Material::Above(GetObject());
    for (const Part& part : _parts) {
        if (!part.wasShown)
            continue;
        const size_t first = merged->vertices.size();
        merged->Append(*part.renderer->mesh, part.transform);
        if (const Material* own = Material::Above(part.renderer->GetObject()); own != shared)
            BakeTint(std::span(merged->vertices).subspan(first), own->tint);
    }
    // A new mesh replaces the old one, so whoever still shares the old one sees no change in it.
    _mesh = std::move(merged);
}

}
