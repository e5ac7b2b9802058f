/*
 * Builds one mesh from the shapes listed under a node. BuildMesh passes each shape to AddShape,
 * which makes the geometry, colours it and appends the placed copies. A Group goes back through
 * BuildMesh, so its pieces arrive already coloured and are then placed as one. DescribeShapes
 * walks the same children but yields text.
 */
#include "Engine/Render/ModelMesh.h"

#include "Engine/Render/Shapes.h"

#include <algorithm>

namespace YmoGames::inline Engine {

namespace {

std::vector<Vec2> ReadPoints(const Element& shape)
{
    auto points = shape.Require<std::vector<Vec2>>("points");
    if (points.size() < 2)
        shape.FailAt("points", "needs at least two points");
    return points;
}

std::vector<Vec2> ReadProfile(const Element& shape)
{
    if (shape.tag == "Lathe")
        return ReadPoints(shape);

    const auto radius = shape.Require<float>("radius");
    if (shape.tag == "Torus")
        return Shapes::TorusProfile(radius, shape.Require<float>("thickness"), std::max(shape.Read("strips", 6), 3));

    // A Sphere is as tall as its diameter and rounded by its full radius: radius 0.2 gives height
    // 0.4 and rounding 0.2.
    const float height = shape.tag == "Sphere" ? 2 * radius : shape.Require<float>("height");
    const float rounding = shape.tag == "Cylinder" ? shape.Read("round", 0.f) : radius;
    return Shapes::CylinderProfile(radius, height, rounding, shape.Read("strips", 2), shape.Read("open", false));
}

Mesh BuildGeometry(const Element& shape)
{
    if (shape.tag == "Box")
        return Shapes::RoundedBox(shape.Require<Vec3>("size"), shape.Read("round", 0.f), shape.Read("strips", 2),
                                  shape.Read("open", false));
    if (shape.tag == "Prism")
        return Shapes::Prism(ReadPoints(shape), shape.Require<float>("depth"));
    return Shapes::Lathe(ReadProfile(shape), std::max(shape.Read("sides", 10), 2), shape.Read("arc", 360.f));
}

// Needs at least one vertex, since minmax has no result for an empty range. It runs before the
// shape is placed, so the foot is the lowest point in the shape's own space.
void Colorize(Mesh& mesh, const Element& shape)
{
    const float tinted = shape.Read("tinted", 0.f);
    const Color own = shape.Read("color", tinted > 0 ? Color::Black() : Color::White());
    const float shade = shape.Read("shade", 0.f);
    const Vec4 finish(shape.Read("gloss", 0.2f), shape.Read("glow", 0.f), 0, 0);

    const auto [lowest, highest] =
        std::ranges::minmax(mesh.vertices, {}, [](const Mesh::Vertex& vertex) { return vertex.position.y; });
    // The floor keeps a flat shape from dividing by zero.
    const float height = std::max(highest.position.y - lowest.position.y, 1e-4f);
    for (Mesh::Vertex& vertex : mesh.vertices) {
        // Light falls from 1 at the top to 1 - shade at the foot: with shade 0.4, a vertex halfway
        // up gets 0.8.
        const float light = 1 - shade * (highest.position.y - vertex.position.y) / height;
        vertex.color = Vec4(own.r, own.g, own.b, tinted) * light * 255.f + 0.5f;
        vertex.finish = finish * 255.f + 0.5f;
    }
}

void AddShape(Mesh& mesh, const Element& shape)
{
    Mesh piece = shape.tag == "Group" ? BuildMesh(shape) : BuildGeometry(shape);
    if (shape.tag != "Group")
        Colorize(piece, shape);

    const Vec3 at = shape.Read("at", Vec3(0));
    const Mat4 pose = ComposeTransform(at, shape.Read("rotate", Vec3(0)), shape.Read("scale", Vec3(1)));
    const Vec3 step = shape.Read("step", Vec3(0));
    const Vec3 turn = shape.Read("turn", Vec3(0));
    const Vec3 mirror = shape.Choose<Vec3>("mirror", {{"none", Vec3(1)}, {"x", {-1, 1, 1}}, {"z", {1, 1, -1}}});
    for (int copy = 0, count = shape.Read("repeat", 1); copy < count; ++copy) {
        // The repeat offset is applied after the pose, so copy 0 sits at the pose itself, copy 2
        // gets twice the step and turn, and turning swings a copy round the parent's origin.
        const Mat4 placement =
            ComposeTransform(step * static_cast<float>(copy), turn * static_cast<float>(copy), Vec3(1)) * pose;
        mesh.Append(piece, placement);
        // Reflects the placed copy, not the shape in its own space: for a copy at x 0.08 the twin
        // lands at -0.08.
        if (mirror != Vec3(1))
            mesh.Append(piece, ComposeTransform({}, {}, mirror) * placement);
    }
    shape.RejectUnread();
}

}

const std::set<std::string>& ShapeTags()
{
    static const std::set<std::string> Tags{"Box", "Sphere", "Capsule", "Cylinder", "Torus", "Lathe", "Prism", "Group"};
    return Tags;
}

Mesh BuildMesh(const Element& node)
{
    Mesh mesh;
    for (const Element& child : node.children) {
        if (ShapeTags().contains(child.tag))
            AddShape(mesh, child);
        else if (node.tag == "Group")
            child.Fail("a group holds only shapes");
    }
    return mesh;
}

std::string DescribeShapes(const Element& node)
{
    std::string description;
    for (const Element& child : node.children) {
        if (!ShapeTags().contains(child.tag))
            continue;
        // A Sphere of radius 0.2 becomes "Sphere radius=0.2()"; the brackets keep a group's
        // children apart from its siblings.
        description += child.tag;
        for (const Element::Attribute& attribute : child.attributes)
            description += fmt::format(" {}={}", attribute.name, attribute.value);
        description += fmt::format("({})", DescribeShapes(child));
    }
    return description;
}

}
