/*
 * Packs pictures and glyphs into one texture and hands out sprites that say where they lie.
 * OfPicture and OfGlyph look in their caches first and pass a new bitmap to Add, which frames it,
 * has Allocate find a place and uploads it. Allocate calls Grow when the place reaches below the
 * present texture, and Grow rescales the stored coordinates. What does not fit sets _hasOverflowed
 * and gives an empty sprite; Reset clears the flag, the caches and the packing.
 */
#include "Engine/Render/Atlas.h"

#include "Engine/Assets.h"
#include "Engine/Render/PictureLibrary.h"
#include "Engine/Text/Font.h"

#include <algorithm>
#include <span>

namespace YmoGames::inline Engine {

namespace {

// The skyline keeps one height for each strip of this width. Narrower strips would waste less
// space beside a sprite but lengthen the search.
constexpr int ColumnWidth = 8;
// The texture grows by so many rows at a time, so that the memory it takes follows what the game shows.
constexpr int RowsPerStep = 64;

// Surrounds a bitmap with a copy of its own edge, so that filtering neither picks up a neighbour nor opens seams
// between tiles.
Bitmap WithGutter(const Bitmap& bitmap)
{
    Bitmap framed(bitmap.size + 2);
    for (int y = 0; y < framed.size.y; ++y) {
        const Pixel* line = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.size.y - 1));
        framed.At(0, y) = line[0];
        std::copy_n(line, bitmap.size.x, &framed.At(1, y));
        framed.At(framed.size.x - 1, y) = line[bitmap.size.x - 1];
    }
    return framed;
}

}

Atlas::Atlas(Assets& assets, Photographer photographer)
    : _assets(assets)
    , _photographer(std::move(photographer))
{
}

Sprite Atlas::OfPicture(const Picture& picture, int pixelsWide)
{
    // Keeps both dimensions to about 0.7 of the side: with a side of 1000, a picture twice as high
    // as wide gets at most 350 by 700.
    const int widest = static_cast<int>(_side * 0.7f * std::min(picture.size.x / picture.size.y, 1.f));
    const int width = std::clamp(pixelsWide, 1, widest);
    if (const auto known = _pictures.find({&picture, width}); known != _pictures.end())
        return known->second;

    const PixelSize size(width, std::ceil(width * picture.size.y / picture.size.x));
    const Bitmap bitmap = picture.kind == Picture::Kind::Photograph ? _photographer(picture.source, size)
                                                                    : _assets.Pictures().Rasterize(picture, size);
    // Add finishes before the entry is made, so a Grow inside it cannot rescale the new
    // coordinates a second time. An empty sprite is stored as well, which stops further attempts
    // until Reset.
    return _pictures[{&picture, width}] = Add(bitmap);
}

Sprite Atlas::OfGlyph(uint32_t glyph)
{
    const auto [entry, isNew] = _glyphs.try_emplace(glyph);
    // Add inserts nothing into _glyphs, so the entry stays valid while it runs.
    if (isNew)
        entry->second = Add(_assets.GetFont().RenderField(glyph));
    return entry->second;
}

void Atlas::Reset(int side)
{
    const int height = std::min(RowsPerStep, side);
    if (side != _side || height != _height)
        Gl::AllocateTexture(_texture, side, height);
    _side = side;
    _height = height;
    _hasOverflowed = false;
    // Add needs the new side, height and skyline, so they are set before the dot goes in.
    _skyline.assign(side / ColumnWidth, 0);
    _pictures.clear();
    _glyphs.clear();

    Bitmap dot(PixelSize(1));
    dot.At(0, 0) = Pixel(255);
    _white = Add(dot);
}

Sprite Atlas::Add(const Bitmap& bitmap)
{
    if (bitmap.pixels.empty())
        return {};

    const Bitmap framed = WithGutter(bitmap);
    const auto corner = Allocate(framed.size);
    if (!corner) {
        _hasOverflowed = true;
        return {};
    }

    // Allocate may have replaced the texture and changed _height, so both are used only after it.
    // The corner is that of the gutter, hence the 1: a 10 by 10 bitmap at (8, 0) covers pixels (9,
    // 1) to (19, 11).
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, framed.size.x, framed.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    framed.pixels.data());
    const Vec2 size(_side, _height);
    return {{Vec2(*corner + 1) / size, Vec2(*corner + 1 + bitmap.size) / size}, bitmap.extent};
}

// Takes the highest place that is wide enough.
std::optional<PixelSize> Atlas::Allocate(PixelSize size)
{
    const int columns = (size.x + ColumnWidth - 1) / ColumnWidth;
    std::optional<PixelSize> best;
    for (int first = 0; first + columns <= std::ssize(_skyline); ++first) {
        // A sprite rests on the tallest strip below it. With heights 12, 0, 0, 5 and a width of
        // 20, three strips are needed: starting at 0 gives 12, starting at 1 gives 5 and wins. On
        // a tie the leftmost place stays.
        const int top = std::ranges::max(std::span(_skyline).subspan(first, columns));
        if (top + size.y <= _side && (!best || top < best->y))
            best = {first * ColumnWidth, top};
    }
    if (!best)
        return best;
    // Free rows above the sprite in its lower strips are given up until Reset.
    std::fill_n(&_skyline[best->x / ColumnWidth], columns, best->y + size.y);
    if (best->y + size.y > _height)
        Grow(best->y + size.y);
    return best;
}

void Atlas::Grow(int rows)
{
    // Rounds up to whole steps but not past the side: 70 rows become 128.
    const int height = std::min(_side, (rows + RowsPerStep - 1) / RowsPerStep * RowsPerStep);
    Gl::Texture taller;
    Gl::AllocateTexture(taller, _side, height);

    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    const Gl::Framebuffer source;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    // Copies the old rows into the texture bound to GL_TEXTURE_2D, so taller must still be bound
    // from its allocation.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, _side, _height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    swap(_texture, taller);

    // Coordinates are fractions of the height: growing from 64 to 128 rows halves them, so 0.25
    // becomes 0.125 and still means row 16.
    const float share = static_cast<float>(_height) / static_cast<float>(height);
    const auto move = [share](Sprite& sprite) {
        sprite.texture.min.y *= share;
        sprite.texture.max.y *= share;
    };
    move(_white);
    for (auto& [_, sprite] : _pictures)
        move(sprite);
    for (auto& [_, sprite] : _glyphs)
        move(sprite);
    _height = height;
}

}
