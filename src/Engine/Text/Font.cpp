/*
 * Shapes text with HarfBuzz and renders glyph fields with FreeType, both reading the same font
 * file, so the glyph ids from Shape are the ones RenderField takes. Both convert their results to
 * ems before returning them.
 */
#include "Engine/Text/Font.h"

#include "Engine/Text/DistanceField.h"
#include "Engine/Text/FreeTypeFace.h"

#include <hb.h>

namespace YmoGames::inline Engine {

namespace {

constexpr int FieldPixelsPerEm = 48;

template<typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

}

// Member order matters: the face is made from the blob and the shaper from the face. FreeType
// opens the file first, so an unreadable font throws before HarfBuzz is involved.
struct Font::Faces {
    explicit Faces(const std::filesystem::path& path)
        : outlines(path)
        , file(hb_blob_create_from_file(path.c_str()), hb_blob_destroy)
    {
        FT_Set_Pixel_Sizes(outlines.Get(), 0, FieldPixelsPerEm);
    }

    FreeTypeFace outlines;
    Owned<hb_blob_t> file;
    Owned<hb_face_t> face{hb_face_create(file.get(), 0), hb_face_destroy};
    Owned<hb_font_t> shaper{hb_font_create(face.get()), hb_font_destroy};
};

Font::Font(const std::filesystem::path& path)
    : _faces(std::make_unique<Faces>(path))
{
}

// Faces is complete only here, and the unique_ptr needs the full type to delete it.
Font::~Font() = default;

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) const
{
    const Owned<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index goes in as the cluster, which lets Paragraph trace a glyph back to its character
    // and colour.
    for (unsigned i = 0; i < text.size(); ++i)
        hb_buffer_add(buffer.get(), text[i], i);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // This fills in only what is still unset, so the direction given above stays.
    hb_buffer_guess_segment_properties(buffer.get());

    // A ligature would fuse two letters that an outline is meant to keep apart.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_faces->shaper.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* items = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // A new HarfBuzz font is scaled to its units per em, so an advance of 500 in a 1000-unit font
    // becomes 0.5 em. Its y runs up and is negated below.
    const auto unitsPerEm = static_cast<float>(hb_face_get_upem(_faces->face.get()));

    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        const Vec2 offset(places[i].x_offset, -places[i].y_offset);
        glyphs.push_back({items[i].codepoint, items[i].cluster, places[i].x_advance / unitsPerEm, offset / unitsPerEm});
    }
    return glyphs;
}

bool Font::HasGlyph(char32_t character) const
{
    // Index 0 is the font's missing glyph.
    return FT_Get_Char_Index(_faces->outlines.Get(), character) != 0;
}

Bitmap Font::RenderField(uint32_t glyph) const
{
    FT_Face face = _faces->outlines.Get();
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING) != 0)
        return {};

    // The reach is 0.25 * 48 = 12 pixels.
    Bitmap field = RenderDistanceField(*face->glyph, static_cast<int>(FieldReach * FieldPixelsPerEm));
    field.extent = {field.extent.min / float{FieldPixelsPerEm}, field.extent.max / float{FieldPixelsPerEm}};
    return field;
}

}
