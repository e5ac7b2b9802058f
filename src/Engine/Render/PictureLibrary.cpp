/*
 * Finds pictures by name and turns them into bitmaps. The constructor indexes the entries of the
 * XML list and the SVG files under art; Find builds a Picture from either index on first request
 * and keeps it in _loaded. Get and FromAttribute go through Find and add their own answer to a
 * missing name. Rasterize is a separate step that works from a Picture and a pixel size and stores
 * nothing.
 */
#include "Engine/Render/PictureLibrary.h"

#include "Engine/Core/Error.h"
#include "Engine/Templates/Xml.h"
#include "Engine/Text/FreeTypeFace.h"

namespace YmoGames::inline Engine {

namespace {

constexpr Vec2 EmojiSize{136, 128};

// Files with this suffix hold placeholders and are pictures only through the variants that fill them in.
constexpr std::string_view PatternSuffix = ".pattern";

}

PictureLibrary::PictureLibrary(const std::filesystem::path& assetRoot, const StyleSheet& styles)
    : _assetRoot(assetRoot)
    , _emojiFont(std::make_unique<FreeTypeFace>(assetRoot / "fonts/emoji.ttf"))
{
    // Colour bitmap fonts come in fixed sizes, so one has to be selected before a glyph can be
    // loaded.
    FT_Select_Size(_emojiFont->Get(), 0);

    for (Element& entry : ReadXml(assetRoot / "art/pictures.xml", "art/pictures.xml").children) {
        // Styles go in before the entry is read and copied, so the stored copy carries them.
        styles.Apply(entry);
        // A second picture of one name would be silently ignored, and the screens that meant it drawn wrong.
        if (!_entries.emplace(entry.Require<std::string>("name"), entry).second)
            entry.FailAt("name", "names a picture that is already defined");
    }
    for (const auto& file : std::filesystem::recursive_directory_iterator(assetRoot / "art")) {
        // The key is the stem without its folders: "badge.pattern.svg" is filed as
        // "badge.pattern", the form that PatternSuffix matches.
        if (file.path().extension() == ".svg")
            _files.emplace(file.path().stem().string(), file.path());
    }
}

// Defined where FreeTypeFace is a complete type, which a unique_ptr needs in order to delete it.
PictureLibrary::~PictureLibrary() = default;

std::vector<std::string> PictureLibrary::Names() const
{
    std::vector<std::string> names;
    names.reserve(_entries.size() + _files.size());
    for (const auto& [name, entry] : _entries)
        names.push_back(name);
    for (const auto& [name, path] : _files) {
        if (!name.ends_with(PatternSuffix))
            names.push_back(name);
    }
    return names;
}

const Picture* PictureLibrary::Find(std::string_view name)
{
    // Callers keep pointers into _loaded, so its elements must stay in place as others are added.
    if (const auto loaded = _loaded.find(name); loaded != _loaded.end())
        return &loaded->second;
    // Entries are tried before files, so an entry hides an SVG of the same name. If loading
    // throws, nothing is stored.
    if (const auto entry = _entries.find(name); entry != _entries.end())
        return &_loaded.emplace(name, LoadEntry(entry->second)).first->second;
    if (const auto file = _files.find(name); file != _files.end())
        return &_loaded.emplace(name, LoadSvg(file->second)).first->second;
    return nullptr;
}

const Picture& PictureLibrary::Get(std::string_view name)
{
    const Picture* picture = Find(name);
    if (!picture)
        throw Error("the picture \"{}\" is missing", name);
    return *picture;
}

const Picture* PictureLibrary::FromAttribute(const Element& element, std::string_view attribute)
{
    // Null means that the attribute is absent; a name that leads nowhere fails at the attribute
    // instead.
    if (!element.Has(attribute))
        return nullptr;
    const Picture* picture = Find(element.Require<std::string_view>(attribute));
    if (!picture)
        element.FailAt(attribute, "names no picture");
    return picture;
}

Bitmap PictureLibrary::Rasterize(const Picture& picture, PixelSize size)
{
    // Whatever is not an emoji is read as SVG text, so a Photograph, whose source is a template's
    // name, does not belong here.
    const Bitmap bitmap =
        picture.kind == Picture::Kind::Emoji ? RasterizeEmoji(picture, size) : Bitmap::FromSvg(picture.source, size);
    // Scales by the width of the finished bitmap, as an emoji can come out smaller than requested.
    // A shadow of 4 on a picture 136 wide becomes 2 pixels in a bitmap 68 wide.
    const auto toPixels = [&](float units) {
        return std::max(static_cast<int>(std::lround(units * bitmap.size.x / picture.size.x)), 1);
    };
    // Blur takes precedence: a picture with both gets no shadow.
    if (picture.blur > 0)
        return bitmap.Blurred(toPixels(picture.blur));
    return picture.shadow > 0 ? bitmap.WithShadow(toPixels(picture.shadow)) : bitmap;
}

Picture PictureLibrary::LoadSvg(const std::filesystem::path& path) const
{
    const Element root = ReadXml(path, path.lexically_relative(_assetRoot).string());
    // The parsed root supplies the measurements, while the source keeps the file's raw text, in
    // which LoadEntry can still replace placeholders.
    return {
        .kind = Picture::Kind::Svg,
        .source = ReadRequiredFile(path),
        .size = {root.Require<float>("width"), root.Require<float>("height")},
        .slice = root.Read("data-slice", Insets()),
        .shadow = root.Read("data-shadow", 0.f),
        .blur = root.Read("data-blur", 0.f),
        .resolution = root.Read("data-resolution", 0),
    };
}

Picture PictureLibrary::LoadEntry(const Element& entry) const
{
    if (entry.tag == "Photograph")
        return {Picture::Kind::Photograph, entry.Require<std::string>("of"), entry.Require<Vec2>("size")};

    if (entry.tag == "Emoji") {
        const auto emoji = entry.Require<std::string>("glyph");
        // Index 0 means that the font lacks the character. Testing now reports the entry at fault
        // instead of failing at drawing time. Just the first code point counts, here and in
        // RasterizeEmoji.
        if (FT_Get_Char_Index(_emojiFont->Get(), DecodeUtf8(emoji)[0]) == 0)
            entry.FailAt("glyph", "is not in the emoji font");
        return {.kind = Picture::Kind::Emoji, .source = emoji, .size = EmojiSize, .shadow = entry.Read("shadow", 4.f)};
    }

    const auto pattern = _files.find(entry.Require<std::string>("of").append(PatternSuffix));
    if (pattern == _files.end())
        entry.FailAt("of", "names no pattern");
    Picture variant = LoadSvg(pattern->second);
    // An attribute named ink replaces each {ink} in the text. Size, slice and effects were already
    // read from the pattern, so placeholders cannot set them.
    for (const Element::Attribute& attribute : entry.attributes)
        variant.source = ReplaceAll(variant.source, '{' + attribute.name + '}', attribute.value);
    return variant;
}

Bitmap PictureLibrary::RasterizeEmoji(const Picture& picture, PixelSize size)
{
    FT_Face face = _emojiFont->Get();
    if (FT_Load_Char(face, DecodeUtf8(picture.source)[0], FT_LOAD_COLOR) != 0)
        throw Error("cannot draw the emoji {}", picture.source);

    // The glyph slot belongs to the face and is overwritten by the next load, so the pixels are
    // copied out.
    const FT_Bitmap& source = face->glyph->bitmap;
    Bitmap bitmap(PixelSize(source.width, source.rows));
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            // Rows are pitch bytes apart, which need not equal four times the width. FreeType
            // stores blue first, so red and blue change places.
            const uint8_t* bgra = &source.buffer[y * source.pitch + x * 4];
            bitmap.At(x, y) = {bgra[2], bgra[1], bgra[0], bgra[3]};
        }
    }
    // Never enlarges: a request at least as wide as the font's bitmap gets that bitmap unchanged.
    return size.x < bitmap.size.x ? bitmap.Reduced(size) : bitmap;
}

}
