/*
 * Finds where a ray enters a box by moving the ray into the box's own space, where the sides line
 * up with the axes. Raycast runs this test on the enabled, active colliders of one layer and keeps
 * the nearest hit.
 */
#include "Engine/Render/BoxCollider.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <limits>

namespace YmoGames::inline Engine {

std::optional<float> BoxCollider::Intersect(const Ray& ray) const
{
    const Mat4 toLocal = glm::inverse(GetObject().WorldMatrix());
    const Vec3 origin = TransformPoint(toLocal, ray.origin) - center;
    // Not normalized, so that distances still count along the world ray and can be compared
    // between objects of different scale.
    const Vec3 direction = toLocal * Vec4(ray.direction, 0);

    // Starting at 0 leaves out boxes behind the ray, and gives 0 when it starts inside one.
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = size[axis] / 2;
        // A ray parallel to these two sides never crosses them, so it misses unless it already
        // runs between them.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half)
                return std::nullopt;
            continue;
        }
        // With half 0.5, origin -3 and direction 1, the sides are met at 2.5 and 3.5. The box is
        // hit if the last entry comes no later than the first exit.
        const auto [first, second] =
            std::minmax({(-half - origin[axis]) / direction[axis], (half - origin[axis]) / direction[axis]});
        enter = std::max(enter, first);
        leave = std::min(leave, second);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<RaycastHit> Raycast(const Object& root, const Ray& ray, std::string_view layer)
{
    Object* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    root.ForEach<BoxCollider>([&](const BoxCollider& collider) {
        if (!collider.enabled || collider.layer != layer || !collider.GetObject().IsActive())
            return;
        if (const auto distance = collider.Intersect(ray); distance && *distance < nearestDistance) {
            nearest = &collider.GetObject();
            nearestDistance = *distance;
        }
    });
    return nearest ? std::optional(RaycastHit{*nearest, ray.At(nearestDistance)}) : std::nullopt;
}

}
