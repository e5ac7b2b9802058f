#pragma once

#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Gl.h"
#include "Engine/Render/Sprite.h"

#include <functional>
#include <map>
#include <optional>

namespace YmoGames::inline Engine {

class Assets;

// The one texture that holds every picture and glyph in use, packed as they are first drawn. It is square in how
// far it may grow, but only as tall as what it holds: when it grows, the pictures already handed out point at the wrong
// rows, and the renderer paints the frame again. When it is full the renderer empties it and paints the frame again.
class Atlas final : public SpriteSource {
public:
    using Photographer = std::function<Bitmap(const std::string& modelName, PixelSize size)>;

    Atlas(Assets& assets, Photographer photographer);

    Sprite White() override { return _white; }
    Sprite OfPicture(const Picture& picture, int pixelsWide) override;
    Sprite OfGlyph(uint32_t glyph) override;

    void Reset(int side);
    int Side() const { return _side; }
    int Height() const { return _height; }
    bool HasOverflowed() const { return _hasOverflowed; }
    GLuint Texture() const { return _texture; }

private:
    Sprite Add(const Bitmap& bitmap);
    std::optional<PixelSize> Allocate(PixelSize size);
    void Grow(int rows);

    Assets& _assets;
    Photographer _photographer;
    Gl::Texture _texture;
    int _side = 0;
    int _height = 0;
    bool _hasOverflowed = false;
    // How far down each narrow column of the texture is taken.
    std::vector<int> _skyline;
    Sprite _white;
    std::map<std::pair<const Picture*, int>, Sprite> _pictures;
    std::map<uint32_t, Sprite> _glyphs;
};

}
