/*
 * Opens the first face of a font file, storing the library handle beforehand so that a throw still
 * closes the library.
 */
#include "Engine/Text/FreeTypeFace.h"

#include "Engine/Core/Error.h"

namespace YmoGames::inline Engine {

FreeTypeFace::FreeTypeFace(const std::filesystem::path& path)
{
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    _library.reset(library);
    if (FT_New_Face(library, path.c_str(), 0, &_face) != 0)
        throw Error("cannot read the font {}", path.string());
}

}
