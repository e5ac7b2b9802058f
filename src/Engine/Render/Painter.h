#pragma once

#include "Engine/Render/Brush.h"
#include "Engine/Render/QuadBatch.h"
#include "Engine/Render/Sprite.h"

#include <array>

namespace YmoGames::inline Engine {

enum class FillMethod { None, Rightward, Upward, Clockwise };

// Turns pictures and glyphs into quads. It draws in the x-y plane of its current transform, with y running down.
class Painter {
public:
    struct View {
        Mat4 projection;
        float pixelsPerUnit;
        // The directions in which a picture that faces the viewer has its x and y.
        Vec3 right{1, 0, 0};
        Vec3 down{0, 1, 0};
    };

    struct State {
        Mat4 transform{1};
        float alpha = 1;
        bool isGrey = false;
        std::optional<Rect> clip;
    };

    Painter(SpriteSource& sprites, QuadBatch& batch, const View& view);

    State state;

    // A transform at that point whose plane faces the viewer, turned clockwise by the angle.
    Mat4 FacingViewer(Vec3 position, float degrees, Vec2 scale) const;

    void Fill(const Rect& rect, const Brush& brush);
    void Draw(const Picture& picture, const Rect& rect, const Brush& brush);
    void DrawFilled(const Picture& picture, const Rect& rect, const Brush& brush, FillMethod method, float amount);

    // How many vertices the batch holds so far.
    size_t VertexCount() const { return _batch.vertices.size(); }

    // Swelling a glyph by some ems is what draws its outline.
    void DrawGlyph(uint32_t glyph, Vec2 pen, float fontSize, float swell, const Brush& brush);

private:
    // What all the quads of one picture or glyph share.
    struct Stroke {
        Sprite sprite;
        const Brush& brush;
        // The rectangle over which the brush is graded.
        Rect grading;
        float sharpness = 0;
        float threshold = 0;
    };

    using Corners = std::array<Vec2, 4>;

    Sprite SpriteFor(const Picture& picture, float scale) const;
    void DrawSliced(const Picture& picture, const Rect& rect, const Brush& brush);
    void DrawSector(const Stroke& stroke, const Rect& rect, float turns);
    void AddRect(const Stroke& stroke, const Rect& rect, const Rect& part);
    void AddQuad(const Stroke& stroke, const Corners& points, const Corners& part);

    SpriteSource& _sprites;
    QuadBatch& _batch;
    View _view;
};

}
