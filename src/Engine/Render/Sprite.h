#pragma once

#include "Engine/Render/Picture.h"

#include <cstdint>

namespace YmoGames::inline Engine {

// A bitmap's place in the atlas, and what it covers.
struct Sprite {
    Rect texture;
    Rect extent;

    Vec2 TextureAt(Vec2 point) const { return texture.At((point - extent.min) / extent.Size()); }
};

// Where a painter gets its sprites. One that could not be made has an empty extent.
class SpriteSource {
public:
    virtual ~SpriteSource() = default;

    virtual Sprite White() = 0;
    virtual Sprite OfPicture(const Picture& picture, int pixelsWide) = 0;
    virtual Sprite OfGlyph(uint32_t glyph) = 0;
};

}
