/*
 * Renders the signed distance field of a glyph from its outline. FreeType walks the outline
 * through the callbacks of Flattener, which collects straight segments. SquaredDistances measures
 * how far each pixel centre is from the nearest segment, and FreeType's own coverage bitmap tells
 * inside from outside.
 */
#include "Engine/Text/DistanceField.h"

#include "Engine/Text/FreeTypeFace.h"

#include FT_OUTLINE_H

#include <cmath>

namespace YmoGames::inline Engine {

namespace {

// Turns an outline into straight segments, in pixels with y running down.
struct Flattener {
    static constexpr int SegmentsPerCurve = 6;

    // FreeType's outline units are 64ths of a pixel with y running up, so (128, 64) becomes (2,
    // -1).
    static Vec2 ToPixels(const FT_Vector* point) { return Vec2(point->x, -point->y) / 64.f; }
    static Flattener& From(void* self) { return *static_cast<Flattener*>(self); }

    static int Move(const FT_Vector* to, void* self)
    {
        // No segment is needed to close the previous contour, since FreeType ends each contour
        // back at its start.
        From(self).pen = ToPixels(to);
        return 0;
    }

    static int Line(const FT_Vector* to, void* self)
    {
        From(self).LineTo(ToPixels(to));
        return 0;
    }

    static int Conic(const FT_Vector* control, const FT_Vector* to, void* self)
    {
        const Vec2 middle = ToPixels(control);
        // A quadratic curve is a cubic whose control points lie two thirds of the way from each
        // end to the single control point.
        From(self).CurveTo(glm::mix(middle, From(self).pen, 1 / 3.f), glm::mix(middle, ToPixels(to), 1 / 3.f),
                           ToPixels(to));
        return 0;
    }

    static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* self)
    {
        From(self).CurveTo(ToPixels(first), ToPixels(second), ToPixels(to));
        return 0;
    }

    void LineTo(Vec2 to)
    {
        // Zero-length segments are left out because SquaredDistances divides by the squared
        // length.
        if (to != pen)
            segments.emplace_back(pen, to);
        pen = to;
    }

    void CurveTo(Vec2 first, Vec2 second, Vec2 to)
    {
        // LineTo moves the pen, so the curve's start is kept aside for the later steps.
        const Vec2 from = pen;
        for (int i = 1; i <= SegmentsPerCurve; ++i) {
            const float t = static_cast<float>(i) / SegmentsPerCurve;
            const float u = 1 - t;
            LineTo(from * (u * u * u) + first * (3 * u * u * t) + second * (3 * u * t * t) + to * (t * t * t));
        }
    }

    Vec2 pen{0};
    std::vector<std::pair<Vec2, Vec2>> segments;
};

// Each segment only visits the pixels within its reach.
std::vector<float> SquaredDistances(const Flattener& outline, const Bitmap& field, float reach)
{
    // Pixels that no segment reaches keep this cap, which later becomes a distance of exactly 1.
    std::vector<float> distances(field.pixels.size(), reach * reach);
    const Vec2 firstCenter = field.extent.min + 0.5f;
    for (const auto& [from, to] : outline.segments) {
        const Vec2 start = from - firstCenter;
        const Vec2 along = to - from;
        const Vec2 projector = along / glm::dot(along, along);
        // With reach 4, a segment from x = 10 to 12 visits columns 6 to 16; high is exclusive,
        // hence the extra 1.
        const PixelSize low = glm::max(PixelSize(glm::min(start, start + along) - reach), 0);
        const PixelSize high = glm::min(PixelSize(glm::max(start, start + along) + reach + 1.f), field.size);
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) {
                const Vec2 offset = Vec2(x, y) - start;
                // The clamped projection picks the nearest point of the segment, which is an end
                // point when the pixel lies beyond it.
                const Vec2 gap = offset - along * glm::clamp(glm::dot(offset, projector), 0.f, 1.f);
                float& nearest = distances[y * field.size.x + x];
                nearest = std::min(nearest, glm::dot(gap, gap));
            }
        }
    }
    return distances;
}

bool IsCovered(const FT_Bitmap& coverage, PixelSize at)
{
    const bool isWithin =
        at.x >= 0 && at.y >= 0 && at.x < static_cast<int>(coverage.width) && at.y < static_cast<int>(coverage.rows);
    // Half coverage or more counts as inside. The margin of the field falls outside this bitmap
    // and so counts as uncovered.
    return isWithin && coverage.buffer[at.y * coverage.pitch + at.x] >= 128;
}

}

Bitmap RenderDistanceField(FT_GlyphSlotRec_& glyph, int reach)
{
    Flattener outline;
    const FT_Outline_Funcs steps{Flattener::Move, Flattener::Line, Flattener::Conic, Flattener::Cubic, 0, 0};
    FT_Outline_Decompose(&glyph.outline, &steps, &outline);
    // Rendering fills the slot's bitmap and its left and top, which the code below reads. A glyph
    // without contours, such as a space, gives an empty bitmap.
    if (outline.segments.empty() || FT_Render_Glyph(&glyph, FT_RENDER_MODE_NORMAL) != 0)
        return {};

    Bitmap field(PixelSize(glyph.bitmap.width, glyph.bitmap.rows) + 2 * reach);
    field.extent.min = Vec2(glyph.bitmap_left - reach, -glyph.bitmap_top - reach);
    field.extent.max = field.extent.min + Vec2(field.size);

    const std::vector<float> distances = SquaredDistances(outline, field, reach);
    for (int y = 0; y < field.size.y; ++y) {
        for (int x = 0; x < field.size.x; ++x) {
            const float distance = std::sqrt(distances[y * field.size.x + x]) / reach;
            const float sign = IsCovered(glyph.bitmap, PixelSize(x, y) - reach) ? 1 : -1;
            // On the edge this gives 128, at full reach 255 inside and 0 outside. Halfway to the
            // reach it gives 191 inside and 64 outside.
            field.At(x, y) = Pixel(static_cast<uint8_t>(std::lround(127.5f * (1 + sign * distance))));
        }
    }
    return field;
}

}
