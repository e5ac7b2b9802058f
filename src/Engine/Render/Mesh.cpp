/*
 * Builds triangle meshes whose winding follows their normals. Grids and appended meshes pass
 * through AddTriangle, so callers may give corners in either order, but positions and normals must
 * be set first.
 */
#include "Engine/Render/Mesh.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace YmoGames::inline Engine {

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c)
{
    constexpr float LeastArea = 1e-8f;
    const Vec3 face =
        glm::cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
    // The length is twice the triangle's area. Such slivers arise where a grid's row shrinks to a
    // point.
    if (glm::length(face) < LeastArea)
        return;
    if (glm::dot(face, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0)
        std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::AddGrid(uint32_t rows, uint32_t columns, bool joinEnds)
{
    const uint32_t first = static_cast<uint32_t>(vertices.size()) - rows * columns;
    // The remainder leads the column after the last back to the first, which closes a ring.
    const auto at = [&](uint32_t row, uint32_t column) { return first + row * columns + column % columns; };
    for (uint32_t row = 0; row + 1 < rows; ++row) {
        // Without joined ends it stops one column early: 3 rows of 4 make 12 triangles, joined 16.
        for (uint32_t column = 0; column + !joinEnds < columns; ++column) {
            AddTriangle(at(row, column), at(row, column + 1), at(row + 1, column + 1));
            AddTriangle(at(row, column), at(row + 1, column + 1), at(row + 1, column));
        }
    }
}

void Mesh::Append(const Mesh& other, const Mat4& transform)
{
    const auto first = static_cast<uint32_t>(vertices.size());
    // The inverse transpose keeps normals upright on their surface under uneven scaling.
    const glm::mat3 normalTransform = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (Vertex vertex : other.vertices) {
        vertex.position = TransformPoint(transform, vertex.position);
        vertex.normal = glm::normalize(normalTransform * vertex.normal);
        vertices.push_back(vertex);
    }
    // Winding is decided anew, so a mirroring transform does not turn the mesh inside out.
    for (size_t i = 0; i < other.indices.size(); i += 3)
        AddTriangle(first + other.indices[i], first + other.indices[i + 1], first + other.indices[i + 2]);
}

}
