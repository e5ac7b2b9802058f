/*
 * Turns colour markup into characters with one colour each. Parse takes pieces off the front: a
 * colour tag is pushed on a stack, a closing tag pops it, and other text is appended in the colour
 * on top.
 */
#include "Engine/Text/RichText.h"

#include "Engine/Core/Strings.h"

namespace YmoGames::inline Engine {

namespace {

constexpr std::string_view OpeningTag = "<color=";
constexpr std::string_view ClosingTag = "</color>";

// Shades that read both on cream and inside a dark outline.
constexpr std::pair<std::string_view, std::string_view> ColorNames[] = {{"green", "#3DB82C"},  {"red", "#EF4B4B"},
                                                                        {"yellow", "#FFD84A"}, {"orange", "#FF9A1F"},
                                                                        {"blue", "#2FA4F5"},   {"white", "#FFFFFF"}};

std::optional<Color> ColorOfTag(std::string_view tag)
{
    if (!tag.starts_with(OpeningTag) || !tag.ends_with('>'))
        return std::nullopt;

    const std::string_view value = tag.substr(OpeningTag.size(), tag.size() - OpeningTag.size() - 1);
    for (const auto& [name, hex] : ColorNames) {
        if (name == value)
            return Color::FromHex(hex);
    }
    return Color::FromHex(value);
}

void Append(RichText& text, std::string_view piece, std::optional<Color> color)
{
    text.characters += DecodeUtf8(piece);
    // Only the added characters get the colour; earlier entries stay as they are.
    text.colors.resize(text.characters.size(), color);
}

}

RichText RichText::Parse(std::string_view markup)
{
    RichText text;
    // The bottom entry is never popped, so surplus closing tags do no harm and back() is valid.
    std::vector<std::optional<Color>> open{std::nullopt};
    while (!markup.empty()) {
        // Without a '>' the npos + 1 wraps to 0, and the empty piece falls through to the text
        // branch.
        std::string_view piece = markup.substr(0, markup.find('>') + 1);
        if (const auto color = ColorOfTag(piece)) {
            open.push_back(color);
        } else if (piece == ClosingTag) {
            open.resize(std::max<size_t>(open.size() - 1, 1));
        } else {
            // Searching from 1 takes at least one character, so a stray '<' cannot stall the loop:
            // "2 < 3" is appended as "2 " and "< 3".
            piece = markup.substr(0, markup.find('<', 1));
            Append(text, piece, open.back());
        }
        markup.remove_prefix(piece.size());
    }
    return text;
}

RichText RichText::Plain(std::string_view text)
{
    RichText plain;
    Append(plain, text, std::nullopt);
    return plain;
}

}
