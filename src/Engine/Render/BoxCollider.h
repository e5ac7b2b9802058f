#pragma once

#include "Engine/Scene/Component.h"

#include <optional>

namespace YmoGames::inline Engine {

// A box around its object that rays can hit, on a named layer.
class BoxCollider final : public Component {
public:
    using Component::Component;

    bool enabled = true;
    std::string layer = Read<std::string>("layer", "");
    Vec3 center = Read("center", Vec3(0));
    Vec3 size = Read("size", Vec3(1));

    // How far along the ray it is first met.
    std::optional<float> Intersect(const Ray& ray) const;
};

struct RaycastHit {
    Object& object;
    Vec3 point;
};

// The nearest active collider of that layer at or below the root.
std::optional<RaycastHit> Raycast(const Object& root, const Ray& ray, std::string_view layer);

}
