#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// The world is left-handed: x runs right, y up and z away from the player. On the canvas y runs down.
namespace YmoGames::inline Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using PixelSize = glm::ivec2;

// Distances from the four sides of a rectangle.
struct Insets {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;

    Vec2 Near() const { return {left, top}; }
    Vec2 Far() const { return {right, bottom}; }
    Vec2 Total() const { return Near() + Far(); }
};

// An axis-aligned rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return At(Vec2(0.5f)); }
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const
    {
        return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Shrunk(const Insets& by) const { return {min + by.Near(), max - by.Far()}; }
    Rect Grown(Vec2 by) const { return {min - by, max + by}; }

    bool operator==(const Rect&) const = default;
};

// A half-line; the direction has length 1.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

// Scales, then turns about z, x and y in that order (in degrees), then moves.
Mat4 ComposeTransform(Vec3 position, Vec3 rotation, Vec3 scale);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point)
{
    return matrix * Vec4(point, 1);
}

// The smallest axis-aligned rectangle around a transformed one.
Rect TransformBounds(const Mat4& matrix, const Rect& rect);

}
