/*
 * Turns fills, pictures and glyphs into coloured quads at the end of a shared batch. A draw call
 * picks a sprite, wraps it in a Stroke and pairs parts of the target with parts of the sprite; all
 * of them end in AddQuad, which writes the vertices. AddQuad reads the public state at that
 * moment, so transform, alpha, clip and greyness must be set before drawing.
 */
#include "Engine/Render/Painter.h"

#include "Engine/Text/Font.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace YmoGames::inline Engine {

namespace {

// A picture is made in a few sizes only, so that one whose widget grows does not fill the atlas.
constexpr float SizesPerDoubling = 8;

std::array<Vec2, 4> CornersOf(const Rect& rect)
{
    // Goes round the rectangle from min; AddQuad pairs the corners of target and sprite by index,
    // so both must use this order.
    return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

Rect PartOf(const Rect& rect, const Rect& part)
{
    return {rect.At(part.min), rect.At(part.max)};
}

Pixel Premultiplied(Color color, bool glows)
{
    // A glowing colour keeps its light but has alpha 0, so premultiplied blending adds it without
    // covering what is beneath.
    return Vec4(Vec3(color.r, color.g, color.b) * color.a, glows ? 0 : color.a) * 255.f + 0.5f;
}

// Where a clock hand at that share of a turn leaves the unit square.
Vec2 PointOnSquare(float turns)
{
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 direction(std::sin(angle), -std::cos(angle));
    // Dividing by the longer component pushes the point out to the edge: 0 turns gives (0.5, 0),
    // the middle of the top, and 0.125 gives the corner (1, 0).
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}

Painter::Painter(SpriteSource& sprites, QuadBatch& batch, const View& view)
    : _sprites(sprites)
    , _batch(batch)
    , _view(view)
{
}

Mat4 Painter::FacingViewer(Vec3 position, float degrees, Vec2 scale) const
{
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    const Vec3 right = (_view.right * cosine + _view.down * sine) * scale.x;
    const Vec3 down = (_view.down * cosine - _view.right * sine) * scale.y;
    // The third column can be zero because AddQuad places every point at z = 0.
    return {Vec4(right, 0), Vec4(down, 0), Vec4(0), Vec4(position, 1)};
}

void Painter::Fill(const Rect& rect, const Brush& brush)
{
    // All four corners sample the middle of the white sprite. The zero-sized part passes AddRect,
    // which tests just the target for emptiness.
    AddRect({_sprites.White(), brush, rect}, rect, Rect::Around(Vec2(0.5f), Vec2(0)));
}

void Painter::Draw(const Picture& picture, const Rect& rect, const Brush& brush)
{
    if (picture.IsSliced())
        DrawSliced(picture, rect, brush);
    else
        DrawFilled(picture, rect, brush, FillMethod::None, 1);
}

void Painter::DrawFilled(const Picture& picture, const Rect& rect, const Brush& brush, FillMethod method, float amount)
{
    // The negated test makes a NaN amount draw nothing as well.
    if (rect.IsEmpty() || !(amount > 0))
        return;

    const Vec2 stretch = rect.Size() / picture.size;
    // The larger stretch sets the sprite's size, so neither direction is short of pixels.
    const Stroke stroke{SpriteFor(picture, std::max(stretch.x, stretch.y)), brush, rect};
    Rect part = stroke.sprite.extent;
    if (amount < 1) {
        if (method == FillMethod::Clockwise)
            return DrawSector(stroke, rect, amount);
        if (method == FillMethod::Rightward)
            part.max.x = amount;
        // With y running down, filling upward moves the top edge: an amount of 0.25 shows the part
        // from 0.75 to 1.
        if (method == FillMethod::Upward)
            part.min.y = 1 - amount;
    }
    AddRect(stroke, PartOf(rect, part), part);
}

void Painter::DrawGlyph(uint32_t glyph, Vec2 pen, float fontSize, float swell, const Brush& brush)
{
    constexpr float FieldPerEm = 0.5f / Font::FieldReach;
    const float pixelsPerEm = fontSize * _view.pixelsPerUnit * glm::length(Vec3(state.transform[0]));
    if (pixelsPerEm < 1)
        return;

    const Rect capitals{pen - Vec2(0, Font::CapHeight * fontSize), pen};
    // The field changes by 0.5 over FieldReach ems, so a swell of half that reach lowers the
    // threshold from 0.5 to 0.25. The brush is graded from capital height to baseline, whatever
    // the glyph's own height.
    const Stroke stroke{_sprites.OfGlyph(glyph), brush, capitals, pixelsPerEm / FieldPerEm, 0.5f - swell * FieldPerEm};

    // The part of the field beyond the swell and one soft pixel draws nothing.
    const Rect part = stroke.sprite.extent.Grown(Vec2(std::min(swell + 1 / pixelsPerEm - Font::FieldReach, 0.f)));
    // A glyph's extent is measured in ems from the pen, not in shares of a rectangle as for
    // pictures.
    AddRect(stroke, {pen + part.min * fontSize, pen + part.max * fontSize}, part);
}

Sprite Painter::SpriteFor(const Picture& picture, float scale) const
{
    if (picture.resolution > 0)
        return _sprites.OfPicture(picture, picture.resolution);

    // The state's transform is not counted here, so scaling through it keeps the same sprite. The
    // minimum of one pixel keeps the logarithm below finite.
    const float wanted = std::max(picture.size.x * scale * _view.pixelsPerUnit, 1.f);
    // Rounds up to the next of eight steps per doubling: 100 wanted pixels become 2^6.75, cut to
    // 107.
    const float rounded = std::exp2(std::ceil(std::log2(wanted) * SizesPerDoubling) / SizesPerDoubling);
    return _sprites.OfPicture(picture, static_cast<int>(rounded));
}

void Painter::DrawSliced(const Picture& picture, const Rect& rect, const Brush& brush)
{
    if (rect.IsEmpty())
        return;

    // The borders shrink together when the rectangle is too small for them, which keeps round ends round.
    const Vec2 room = rect.Size() / glm::max(picture.slice.Total(), 1.f);
    // Borders of 20 on both sides of a rectangle 30 wide give 0.75, so each takes 15 and no middle
    // is left. The limit of 1 keeps them at natural size in larger rectangles.
    const float scale = std::min({room.x, room.y, 1.f});
    const Stroke stroke{SpriteFor(picture, scale), brush, rect};

    const Rect& extent = stroke.sprite.extent;
    const Vec2 shown = picture.size * scale;
    // Here Corners holds four cutting lines for each axis, not four corners. The outer ones follow
    // the sprite's extent, which may reach beyond the rectangle; the inner ones follow the slice.
    const Corners points{rect.min + extent.min * shown, rect.min + picture.slice.Near() * scale,
                         rect.max - picture.slice.Far() * scale, rect.max + (extent.max - 1.f) * shown};
    const Corners parts{extent.min, picture.slice.Near() / picture.size, 1.f - picture.slice.Far() / picture.size,
                        extent.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [x, y](const Corners& lines) {
                return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            };
            AddRect(stroke, cell(points), cell(parts));
        }
    }
}

// A fan from the middle with one quad for each quarter of the square.
void Painter::DrawSector(const Stroke& stroke, const Rect& rect, float turns)
{
    for (int quarter = 0; quarter < turns * 4; ++quarter) {
        // Halfway through a quarter lies a corner of the square, hence the middle edge. For 0.3
        // turns the second quad starts at 0.25 and its other two edges both stop at 0.3.
        const auto edge = [&](float within) { return PointOnSquare(std::min((quarter + within) / 4, turns)); };
        const Corners part{Vec2(0.5f), edge(0), edge(0.5f), edge(1)};
        AddQuad(stroke, {rect.At(part[0]), rect.At(part[1]), rect.At(part[2]), rect.At(part[3])}, part);
    }
}

void Painter::AddRect(const Stroke& stroke, const Rect& rect, const Rect& part)
{
    if (!rect.IsEmpty())
        AddQuad(stroke, CornersOf(rect), CornersOf(part));
}

// A quad whose every corner has no colour at all leaves every pixel beneath it as it was, so it is not drawn: in
// software each quad costs its whole area, and invisible panels that only catch presses can cover the screen.
void Painter::AddQuad(const Stroke& stroke, const Corners& points, const Corners& part)
{
    if (stroke.sprite.extent.IsEmpty())
        return;

    std::array<Pixel, 4> colors;
    for (size_t i = 0; i < points.size(); ++i) {
        // Clamped because a quad may reach beyond the grading rectangle, where it takes the nearer
        // end's colour.
        const float grade = std::clamp((points[i].y - stroke.grading.min.y) / stroke.grading.Size().y, 0.f, 1.f);
        const Color color = stroke.brush.top.MixedWith(stroke.brush.bottom, grade).Faded(std::min(state.alpha, 1.f));
        colors[i] = Premultiplied(color, stroke.brush.glows);
    }
    // Compares all channels, since a glowing colour has alpha 0 and still draws.
    if (std::ranges::all_of(colors, [](Pixel color) { return color == Pixel(0); }))
        return;

    std::optional<Rect> clip;
    if (state.clip)
        clip = {state.clip->min * _view.pixelsPerUnit, state.clip->max * _view.pixelsPerUnit};
    // A run records its first vertex and its clip, so it must be added before the vertices below.
    // Consecutive quads with an equal clip share one.
    if (_batch.runs.empty() || _batch.runs.back().clip != clip)
        _batch.runs.push_back({_batch.vertices.size(), clip});

    for (size_t i = 0; i < points.size(); ++i) {
        _batch.vertices.push_back({
            .clipPosition = _view.projection * (state.transform * Vec4(points[i], 0, 1)),
            .texture = stroke.sprite.TextureAt(part[i]),
            .color = colors[i],
            .sharpness = stroke.sharpness,
            .threshold = stroke.threshold,
            .greyness = state.isGrey ? 1.f : 0.f,
        });
    }
}

}
