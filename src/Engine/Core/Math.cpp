/*
 * Builds transformation matrices and finds the bounds of transformed rectangles.
 */
#include "Engine/Core/Math.h"

#include <glm/ext/matrix_transform.hpp>

#include <initializer_list>

namespace YmoGames::inline Engine {

Mat4 ComposeTransform(Vec3 position, Vec3 rotation, Vec3 scale)
{
    Mat4 matrix(1);
    matrix[3] = Vec4(position, 1);
    // Each glm call multiplies on the right, so what is added last acts on a point first: the loop
    // goes y, x, z to turn about z, x, y.
    for (const int axis : {1, 0, 2}) {
        if (rotation[axis] != 0)
            matrix = glm::rotate(matrix, glm::radians(rotation[axis]), Vec3(axis == 0, axis == 1, axis == 2));
    }
    return glm::scale(matrix, scale);
}

Rect TransformBounds(const Mat4& matrix, const Rect& rect)
{
    const Vec2 size = rect.Size();
    const Vec2 center = TransformPoint(matrix, Vec3(rect.Center(), 0));
    // Each side adds the absolute reach of its axis: a 4 by 2 rectangle turned by 90 degrees
    // becomes 2 wide and 4 high.
    return Rect::Around(center, glm::abs(Vec2(matrix[0])) * size.x + glm::abs(Vec2(matrix[1])) * size.y);
}

}
