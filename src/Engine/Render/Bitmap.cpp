/*
 * Draws SVG text into premultiplied pixels and derives new bitmaps from them: smaller, padded,
 * blurred or shadowed. Blurring and reducing both work along lines only and turn the result on its
 * side, so they must run an even number of times to come out upright. Blur and shadow first pad
 * the bitmap by as much as the blur can spread, and the padding widens the extent to match.
 */
#include "Engine/Render/Bitmap.h"

#include "Engine/Core/Error.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace YmoGames::inline Engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A dark violet, as shadows are in the cinema's light.
constexpr Vec4 ShadowColor{0.035f, 0.012f, 0.07f, 0.42f};

// Slides a box along every line and writes the result turned on its side, so that doing it twice blurs both ways.
template<typename Sum, typename Value>
std::vector<Value> BlurAndTranspose(const std::vector<Value>& values, PixelSize size, int radius)
{
    // Stands in for a division by the box's width, in 16-bit fixed point and rounded up so that
    // flat areas keep their value. For radius 1 it is 21846, and three pixels of 255 give 765 *
    // 21846 >> 16 = 255.
    const int divisor = (1 << 16) / (2 * radius + 1) + 1;
    std::vector<Value> result(values.size());
    for (int y = 0; y < size.y; ++y) {
        const Value* line = &values[static_cast<size_t>(y) * size.x];
        Sum sum(0);
        // Starts before the line so that the sum already holds the first pixels when x reaches 0.
        // What lies beyond either end counts as zero, so edges fade.
        for (int x = -radius; x < size.x; ++x) {
            if (x + radius < size.x)
                sum += Sum(line[x + radius]);
            if (x - radius > 0)
                sum -= Sum(line[x - radius - 1]);
            if (x >= 0)
                result[x * size.y + y] = Value(sum * divisor >> 16);
        }
    }
    return result;
}

// Two boxes in a row are smooth enough to pass for a bell curve.
template<typename Sum, typename Value>
std::vector<Value> Blur(std::vector<Value> values, PixelSize size, int radius)
{
    // Two passes go each way, and the even number leaves the picture upright. Radius 3 gives boxes
    // of radius 2, which together reach 4 pixels, never more than radius + 1.
    for (int pass = 0; pass < 4; ++pass) {
        values = BlurAndTranspose<Sum>(values, size, (radius + 1) / 2);
        std::swap(size.x, size.y);
    }
    return values;
}

// Resamples every line to a new length and, like the blur, turns the bitmap on its side.
Bitmap ReduceAndTranspose(const Bitmap& source, int width)
{
    Bitmap result({source.size.y, width});
    const float span = static_cast<float>(source.size.x) / width;
    for (int y = 0; y < source.size.y; ++y) {
        for (int x = 0; x < width; ++x) {
            const float from = x * span;
            Vec4 sum(0);
            // Weighs each source pixel by how much of it falls within the target pixel. From 3
            // pixels to 2 the span is 1.5: the first takes pixel 0 whole and half of pixel 1.
            for (int i = static_cast<int>(from); i < source.size.x && i < from + span; ++i)
                sum += Vec4(source.At(i, y)) * (std::min<float>(i + 1, from + span) - std::max<float>(i, from));
            result.At(y, x) = glm::min(sum / span + 0.5f, 255.f);
        }
    }
    return result;
}

}

Bitmap::Bitmap(PixelSize dimensions)
    : size(dimensions)
    , pixels(static_cast<size_t>(size.x) * size.y, Pixel(0))
{
}

Bitmap Bitmap::FromSvg(const std::string& svg, PixelSize dimensions)
{
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    const Surface surface(IMG_LoadSizedSVG_RW(stream.get(), dimensions.x, dimensions.y), SDL_FreeSurface);
    if (!surface)
        throw Error("cannot draw a picture: {}", SDL_GetError());

    // The surface may be smaller than was asked for, so its own size counts.
    Bitmap bitmap({surface->w, surface->h});
    const auto* straight = static_cast<const Pixel*>(surface->pixels);
    // Premultiplies with rounding: 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
    std::transform(straight, straight + bitmap.pixels.size(), bitmap.pixels.begin(),
                   [](Pixel pixel) { return Pixel((glm::ivec3(pixel) * int{pixel.a} + 127) / 255, pixel.a); });
    return bitmap;
}

Bitmap Bitmap::Reduced(PixelSize dimensions) const
{
    // The second call turns the bitmap upright again. The result starts with the default extent,
    // not this one's.
    return ReduceAndTranspose(ReduceAndTranspose(*this, dimensions.x), dimensions.y);
}

Bitmap Bitmap::Padded(int border) const
{
    Bitmap padded(size + 2 * border);
    // Converts the border from pixels to units of the extent: 10 pixels on a width of 100 are a
    // tenth of it. Neither side of the size may be zero.
    padded.extent = extent.Grown(extent.Size() * Vec2(border) / Vec2(size));
    for (int y = 0; y < size.y; ++y)
        std::copy_n(&At(0, y), size.x, &padded.At(border, y + border));
    return padded;
}

Bitmap Bitmap::Blurred(int radius) const
{
    Bitmap blurred = Padded(radius + 1);
    blurred.pixels = Blur<glm::ivec4>(std::move(blurred.pixels), blurred.size, radius);
    return blurred;
}

Bitmap Bitmap::WithShadow(int radius) const
{
    // The shadow falls by about two thirds of the radius. Radius 5 drops it 4 rows and pads by 10,
    // which holds the drop and a blur reaching 6.
    const int drop = (radius + 1) * 2 / 3;
    Bitmap result = Padded(radius + drop + 1);

    std::vector<uint8_t> shadow(result.pixels.size());
    const ptrdiff_t shift = static_cast<ptrdiff_t>(drop) * result.size.x;
    // Copies the alpha down by whole rows. The rows cut off at the bottom are empty padding.
    std::transform(result.pixels.begin(), result.pixels.end() - shift, shadow.begin() + shift,
                   [](Pixel pixel) { return pixel.a; });
    shadow = Blur<int>(std::move(shadow), result.size, radius);

    for (size_t i = 0; i < shadow.size(); ++i) {
        Pixel& pixel = result.pixels[i];
        // Lays the shadow beneath the pixel, only as far as the pixel lets it through. The sum
        // cannot pass 255, as the shadow adds at most 0.42 of what alpha leaves free.
        if (pixel.a < 255)
            pixel += Pixel(ShadowColor * (shadow[i] * (255 - pixel.a) / 255.f));
    }
    return result;
}

void Bitmap::SavePng(const std::filesystem::path& path) const
{
    // SDL wants a mutable pointer, but only reads through it here.
    auto* data = const_cast<Pixel*>(pixels.data());
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(data, size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw Error("cannot write {}: {}", path.string(), SDL_GetError());
}

}
