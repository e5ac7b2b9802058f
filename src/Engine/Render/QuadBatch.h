#pragma once

#include "Engine/Render/Bitmap.h"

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
    };

    void Clear()
    {
        vertices.clear();
        runs.clear();
    }

    // Four for each quad, going round it.
    std::vector<Vertex> vertices;
    std::vector<Run> runs;
};

}
