#pragma once

#include "Engine/Core/Math.h"

#include <glm/ext/vector_uint4_sized.hpp>

#include <filesystem>
#include <vector>

namespace YmoGames::inline Engine {

// Red, green, blue and alpha, with the colours premultiplied by alpha.
using Pixel = glm::u8vec4;

// Pixels in memory, top row first.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(PixelSize dimensions);

    // Throws Error when the text is no SVG. The picture keeps its shape and may come out smaller on one side.
    static Bitmap FromSvg(const std::string& svg, PixelSize dimensions);

    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }

    // Averages areas, so it only suits making smaller.
    Bitmap Reduced(PixelSize dimensions) const;

    // These grow the bitmap, and its extent with it.
    Bitmap Padded(int border) const;
    Bitmap Blurred(int radius) const;
    Bitmap WithShadow(int radius) const;

    void SavePng(const std::filesystem::path& path) const;

    PixelSize size{0};
    std::vector<Pixel> pixels;

    // What the pixels cover, where the picture proper runs from 0 to 1; a shadow reaches beyond that.
    Rect extent{Vec2(0), Vec2(1)};
};

}
