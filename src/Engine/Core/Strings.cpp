/*
 * Text helpers for trimming, splitting, replacing and converting UTF-8, and a reader for whole
 * files. Trim and Split return views into their argument, which must outlive the results.
 */
#include "Engine/Core/Strings.h"

#include "Engine/Core/Error.h"

#include <hb.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace YmoGames::inline Engine {

std::string_view Trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(Whitespace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Whitespace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> pieces;
    // Runs of separators are skipped as one, so ",a,,b" split at commas gives "a" and "b". After
    // the last piece end is npos: substr then takes the rest, and the next search finds nothing.
    for (size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(separators, start);
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::string ReplaceAll(std::string text, std::string_view pattern, std::string_view replacement)
{
    // The search goes on behind the inserted text, so replacing "a" with "aa" comes to an end. The
    // pattern must not be empty, because it would be found again and again.
    for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + replacement.size()))
        text.replace(at, pattern.size(), replacement);
    return text;
}

std::u32string DecodeUtf8(std::string_view text)
{
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);

    // Until a HarfBuzz buffer is shaped, its items hold code points and not glyph numbers.
    unsigned count = 0;
    const hb_glyph_info_t* items = hb_buffer_get_glyph_infos(buffer.get(), &count);
    std::u32string characters(count, 0);
    for (unsigned i = 0; i < count; ++i)
        characters[i] = items[i].codepoint;
    return characters;
}

std::string EncodeUtf8(std::u32string_view text)
{
    constexpr char32_t LeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t character : text) {
        // Counts the bytes after the first. U+20AC has two: the lead byte is 0xE0 | 0x2 = 0xE2,
        // then six bits at a time give 0x82 and 0xAC.
        int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        bytes += static_cast<char>(LeadBits[following] | character >> 6 * following);
        while (following-- > 0)
            bytes += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
    }
    return bytes;
}

std::string ReadRequiredFile(const std::filesystem::path& path)
{
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        throw Error("cannot read {}", path.string());
    std::ostringstream content;
    // An empty file sets the fail bit of content here, but str() still returns the empty text.
    content << file.rdbuf();
    return std::move(content).str();
}

}
