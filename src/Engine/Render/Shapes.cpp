/*
 * Builds meshes either as rows of vertices that AddGrid joins into a smooth surface, or as flat
 * faces with vertices of their own, which keeps their edges sharp. The profile functions supply
 * the points that Lathe turns about the y axis; RoundedBox lays its own rings, and Prism fans its
 * outline out from the centre.
 */
#include "Engine/Render/Shapes.h"

#include <algorithm>
#include <cmath>

namespace YmoGames::inline Engine::Shapes {

namespace {

// (sine, cosine), which is how a profile runs from the top round to the side.
Vec2 Direction(float degrees)
{
    return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

// The segment's direction turned a quarter to the left: going down from (1, 1) to (1, -1) gives
// (1, 0), which is outwards. Equal points give zero, as they have no direction to normalize.
Vec2 NormalOfSegment(Vec2 from, Vec2 to)
{
    return from == to ? Vec2(0) : glm::normalize(Vec2(from.y - to.y, to.x - from.x));
}

// Longer neighbours count for more, so that a wide flat side stays flat beside a small bevel.
Vec2 NormalOfProfile(std::span<const Vec2> profile, size_t index)
{
    // The profile must have at least one point, or this wraps round.
    const size_t last = profile.size() - 1;
    const bool isClosed = glm::distance(profile.front(), profile.back()) < 1e-5f;
    const Vec2 point = profile[index];
    // The ends of a closed profile are the same point, so the neighbour across the seam lies one
    // further in, and both ends get the same normal. A point listed twice has its twin as one
    // neighbour, so each copy takes the normal of its own side and a crease appears.
    const Vec2 before = index > 0 ? profile[index - 1] : profile[isClosed ? last - 1 : 0];
    const Vec2 after = index < last ? profile[index + 1] : profile[isClosed ? 1 : last];
    // An end on the axis is a pole, where the surface is level whatever the slope beside it.
    if (point.x < 1e-5f && (index == 0 || index == last))
        return {0, index == 0 ? 1 : -1};
    return before == after ? Vec2(0, 1) : NormalOfSegment(before, after);
}

// Fans a convex face out from its first corner: four corners give the triangles 0-1-2 and 0-2-3.
void AddFace(Mesh& mesh, std::span<const Vec3> corners, Vec3 normal)
{
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec3 corner : corners)
        mesh.vertices.push_back({corner, normal});
    for (uint32_t i = 2; i < corners.size(); ++i)
        mesh.AddTriangle(first, first + i - 1, first + i);
}

Mesh SharpBox(Vec3 half, bool isOpen)
{
    Mesh mesh;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.f, -1.f}) {
            // The other two axes follow in cyclic order. For the top, along is z and across is x,
            // so the corners start at (-1, 1, -1) and (-1, 1, 1), scaled by half.
            Vec3 out(0), along(0), across(0);
            out[axis] = side;
            along[(axis + 1) % 3] = across[(axis + 2) % 3] = 1;
            const Vec3 corners[] = {(out - along - across) * half, (out + along - across) * half,
                                    (out + along + across) * half, (out - along + across) * half};
            if (!isOpen || out.y >= 0)
                AddFace(mesh, corners, out);
        }
    }
    return mesh;
}

}

// A sphere cut into its eight octants, which are pushed out to the corners; the faces are what stretches between them.
Mesh RoundedBox(Vec3 size, float radius, int strips, bool isOpen)
{
    // A closed box of 2 x 1 x 4 is limited to a radius of 0.5, but an open one to 1, as only its
    // top is rounded.
    radius = std::min({radius, size.x / 2, size.z / 2, isOpen ? size.y : size.y / 2});
    if (radius <= 0 || strips <= 0)
        return SharpBox(size / 2.f, isOpen);

    static constexpr Vec2 Corners[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    const Vec3 core = size / 2.f - radius;
    // Each corner has a column at both ends of its quarter turn, so 3 strips make 16 columns. The
    // gap between one corner's last column and the next one's first is the flat side.
    const auto columns = static_cast<uint32_t>(4 * (strips + 1));
    Mesh mesh;
    const auto addRing = [&](float height, float degreesFromTop) {
        const Vec2 tilt = Direction(degreesFromTop);
        for (int corner = 0; corner < 4; ++corner) {
            for (int step = 0; step <= strips; ++step) {
                // Corner 1 turns from +x to -z, which matches its place at (1, -1); the order of
                // Corners depends on this.
                const Vec2 heading = Direction(90.f * (corner + static_cast<float>(step) / strips));
                const Vec3 normal(heading.x * tilt.x, tilt.y, heading.y * tilt.x);
                mesh.vertices.push_back(
                    {Vec3(Corners[corner].x * core.x, height, Corners[corner].y * core.z) + normal * radius, normal});
            }
        }
    };
    // In the outermost rings all columns of a corner meet in one point, so one vertex from each
    // corner, a quarter of a ring apart, is enough for the lid.
    const auto addLid = [&](uint32_t ring) {
        mesh.AddTriangle(ring, ring + columns / 4, ring + columns / 2);
        mesh.AddTriangle(ring, ring + columns / 2, ring + columns / 4 * 3);
    };

    for (int step = 0; step <= strips; ++step)
        addRing(core.y, 90.f * step / strips);
    // An open box gets just one ring here, at its foot and with a level normal, so its sides run
    // straight down.
    for (int step = 0; step <= (isOpen ? 0 : strips); ++step)
        addRing(isOpen ? -size.y / 2 : -core.y, 90 + 90.f * step / strips);

    const auto count = static_cast<uint32_t>(mesh.vertices.size());
    mesh.AddGrid(count / columns, columns, true);
    addLid(0);
    if (!isOpen)
        addLid(count - columns);
    return mesh;
}

Mesh Lathe(std::span<const Vec2> profile, int sides, float arcDegrees)
{
    const bool isWhole = arcDegrees >= 360;
    // A whole turn joins its last column to its first, while an arc needs one more to end on: 8
    // sides make 8 columns or 9.
    const int columns = sides + !isWhole;
    Mesh mesh;
    for (size_t row = 0; row < profile.size(); ++row) {
        const Vec2 normal = NormalOfProfile(profile, row);
        for (int column = 0; column < columns; ++column) {
            // An arc is centred on the side that faces the player.
            const Vec2 heading = Direction(180 + arcDegrees * (static_cast<float>(column) / sides - 0.5f));
            const auto turned = [heading](Vec2 flat) { return Vec3(heading.x * flat.x, flat.y, heading.y * flat.x); };
            mesh.vertices.push_back({turned(profile[row]), turned(normal)});
        }
    }
    mesh.AddGrid(static_cast<uint32_t>(profile.size()), columns, isWhole);
    return mesh;
}

std::vector<Vec2> CylinderProfile(float radius, float height, float rounding, int strips, bool isOpen)
{
    rounding = std::min({rounding, radius, height / 2});
    // Without rounding, the one strip lists the corner twice, which gives Lathe its sharp edge.
    strips = rounding > 0 ? std::max(strips, 1) : 1;
    // The centre of the rounding. Radius 1, height 2 and rounding 1 put it at the origin, which
    // makes a sphere.
    const Vec2 core(radius - rounding, height / 2 - rounding);

    std::vector<Vec2> profile;
    // A rounding of the whole radius already starts on the axis and needs no flat top.
    if (core.x > 0)
        profile.emplace_back(0, height / 2);
    for (int step = 0; step <= strips; ++step)
        profile.push_back(core + Direction(90.f * step / strips) * rounding);
    if (isOpen) {
        profile.emplace_back(radius, -height / 2);
        return profile;
    }

    // The lower half mirrors the upper; a sphere's halves share their equator.
    for (size_t i = profile.size() - (core.y <= 0); i-- > 0;)
        profile.push_back(profile[i] * Vec2(1, -1));
    return profile;
}

std::vector<Vec2> TorusProfile(float radius, float thickness, int strips)
{
    std::vector<Vec2> profile;
    // The last step comes back to the first point, which is how NormalOfProfile knows a closed
    // profile; its tolerance absorbs the rounding error of the full turn.
    for (int step = 0; step <= strips; ++step)
        profile.push_back(Vec2(radius, 0) + Direction(360.f * step / strips) * (thickness / 2));
    return profile;
}

Mesh Prism(std::span<const Vec2> outline, float depth)
{
    const float z = depth / 2;
    Mesh mesh;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.size()];
        const Vec2 normal = NormalOfSegment(from, to);
        // The outline may be listed either way round: a normal that points towards the origin is
        // flipped. This relies on every edge being visible from there.
        AddFace(mesh, std::array{Vec3(from, -z), Vec3(to, -z), Vec3(to, z), Vec3(from, z)},
                Vec3(glm::dot(normal, from) < 0 ? -normal : normal, 0));
        for (const float side : {1.f, -1.f})
            AddFace(mesh, std::array{Vec3(0, 0, side * z), Vec3(from, side * z), Vec3(to, side * z)}, {0, 0, side});
    }
    return mesh;
}

}
