#pragma once

#include "Engine/Render/Bitmap.h"

#include <vector>

namespace YmoGames::inline Engine {

// Triangles with their colours. They wind clockwise when seen from outside.
struct Mesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        // Its own colour, and in alpha the share of the material's tint that is added to it.
        Pixel color;
        // Gloss and glow.
        Pixel finish;
    };

    // Winds the triangle by its normals, and leaves out one without area.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);

    // Joins the last vertices, which stand in rows of that length, into a surface.
    void AddGrid(uint32_t rows, uint32_t columns, bool joinEnds);

    void Append(const Mesh& other, const Mat4& transform);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

}
