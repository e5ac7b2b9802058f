#pragma once

#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Picture.h"
#include "Engine/Templates/StyleSheet.h"

#include <map>
#include <memory>

namespace YmoGames::inline Engine {

class FreeTypeFace;

// Every picture by name: each SVG file below art/, and the variants, emoji and photographs of art/pictures.xml. An SVG
// gives its slices, shadow, blur and resolution as "data-" attributes of its root.
class PictureLibrary {
public:
    PictureLibrary(const std::filesystem::path& assetRoot, const StyleSheet& styles);
    ~PictureLibrary();

    std::vector<std::string> Names() const;

    // The picture lives as long as the library. Get throws Error for an unknown name.
    const Picture* Find(std::string_view name);
    const Picture& Get(std::string_view name);

    // Null without the attribute.
    const Picture* FromAttribute(const Element& element, std::string_view attribute);

    // An SVG or an emoji; photographs are the renderer's to take.
    Bitmap Rasterize(const Picture& picture, PixelSize size);

private:
    Picture LoadSvg(const std::filesystem::path& path) const;
    Picture LoadEntry(const Element& entry) const;
    Bitmap RasterizeEmoji(const Picture& picture, PixelSize size);

    std::filesystem::path _assetRoot;
    std::map<std::string, std::filesystem::path, std::less<>> _files;
    std::map<std::string, Element, std::less<>> _entries;
    std::map<std::string, Picture, std::less<>> _loaded;
    std::unique_ptr<FreeTypeFace> _emojiFont;
};

}
