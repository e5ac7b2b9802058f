#pragma once

#include "Engine/Render/Bitmap.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace YmoGames::inline Engine {

// The flat things of one pass, in drawing order. Only a change of clipping costs another draw call.
struct QuadBatch {
    struct Vertex {
        Vec4 clipPosition;
        Vec2 texture;
        Pixel color;
        // For a glyph: how steeply the distance field turns into coverage, and the value that is the edge.
        float sharpness;
        float threshold;
        float greyness;

        bool operator==(const Vertex&) const = default;
    };

    struct Run {
        size_t firstVertex;
        // In pixels from the top left.
        std::optional<Rect> clip;

        bool operator==(const Run&) const = default;
    };

    void Clear()
    {
        vertices.clear();
        runs.clear();
    }

    // The quads from the vertex first to the vertex end, each with the clipping that it had here.
    QuadBatch Slice(size_t first, size_t end) const
    {
        QuadBatch part;
        part.vertices.assign(vertices.begin() + static_cast<ptrdiff_t>(first),
                             vertices.begin() + static_cast<ptrdiff_t>(end));
        for (size_t i = 0; i < runs.size(); ++i) {
            const size_t runEnd = i + 1 < runs.size() ? runs[i + 1].firstVertex : vertices.size();
            if (runEnd > first && runs[i].firstVertex < end)
                part.runs.push_back({std::max(runs[i].firstVertex, first) - first, runs[i].clip});
        }
        return part;
    }

    // Four for each quad, going round it.
    std::vector<Vertex> vertices;
    std::vector<Run> runs;
};

}
