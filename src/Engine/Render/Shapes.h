#pragma once

#include "Engine/Render/Mesh.h"

#include <span>

// Uncoloured shapes around the origin.
namespace YmoGames::inline Engine::Shapes {

// Each rounded edge has that many strips; none gives sharp edges. An open box has no underside and stands flat.
Mesh RoundedBox(Vec3 size, float radius, int strips, bool isOpen);

// Turns a profile of (radius, height) points, listed from the top, about the y axis. The surface is smooth, except at
// a point that is listed twice.
Mesh Lathe(std::span<const Vec2> profile, int sides, float arcDegrees);

// Profiles for the lathe. A cylinder rounded by its whole radius is a capsule, and a sphere if it is no taller than
// wide.
std::vector<Vec2> CylinderProfile(float radius, float height, float rounding, int strips, bool isOpen);
std::vector<Vec2> TorusProfile(float radius, float thickness, int strips);

// A slab in the x-y plane whose outline can be seen whole from the origin, such as a star.
Mesh Prism(std::span<const Vec2> outline, float depth);

}
