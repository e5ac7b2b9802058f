#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <memory>

namespace YmoGames::inline Engine {

// An open font file.
class FreeTypeFace {
public:
    explicit FreeTypeFace(const std::filesystem::path& path);

    FT_Face Get() const { return _face; }

private:
    // Closing the library closes its face.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, FT_Done_FreeType};
    FT_Face _face = nullptr;
};

}
