/*
 * Compares the shipped texts of each offered language with the English ones and looks up their
 * characters in the game's font. It loads the assets directly and needs no running game.
 */
#include "BaseGame/Localization/LocalizationCfModel.h"
#include "Engine/Core/Strings.h"
#include "Engine/Text/Font.h"

#include <gmock/gmock.h>

#include <regex>

namespace YmoGames::Tests {

using namespace Mivora;

namespace {

// The placeholders of a text, sorted, and how many written line breaks it has.
std::pair<std::vector<std::string>, size_t> ShapeOf(const std::string& text)
{
    static const std::regex Placeholder("\\{[0-9]+\\}");
    std::vector<std::string> placeholders;
    for (auto found = std::sregex_iterator(text.begin(), text.end(), Placeholder); found != std::sregex_iterator();
         ++found)
        placeholders.push_back(found->str());
    // A translation may order its placeholders differently: "{1} / {0}" matches "{0} / {1}".
    // Repeats still count, so "{0} {0}" does not match "{0}".
    std::ranges::sort(placeholders);

    size_t breaks = 0;
    // Looks for a backslash followed by the letter n, two characters as written in the text, and
    // so steps on by two.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 2))
        ++breaks;
    return {placeholders, breaks};
}

}

// Each offered language has its own text for every key, with the English text's placeholders and line breaks, and in
// characters that the game's font has.
TEST(Languages, EveryOfferedLanguageHasEveryKeyInItsOwnWordsAndTheFontShowsThem)
{
    Assets assets(Assets::DefaultRoot());
    const LocalizationCfModel config = LocalizationCfModel::Load(assets);
    const Font& font = assets.GetFont();

    std::vector<std::string> names;
    for (const LocalizationLanguageItemCfModel& language : config.listLanguage) {
        EXPECT_TRUE(language.active) << language.file;
        names.push_back(language.name);
        for (const TextKey key : MembersOf<TextKey>()) {
            const LocalizationTextItemCfModel* item = config.GetTextLanguage(key);
            // Ends the test here, since the item is read right below. A missing translation only
            // skips its key, so one run lists all such gaps.
            ASSERT_TRUE(item) << NameOf(key);
            const auto own = item->listTextByLanguage.find(language.language);
            if (own == item->listTextByLanguage.end()) {
                ADD_FAILURE() << language.file << " has no text for " << NameOf(key);
                continue;
            }
            // Throws when the key has no English text, so English must be complete.
            const std::string& english = item->listTextByLanguage.at(SystemLanguage::English);
            EXPECT_EQ(ShapeOf(own->second), ShapeOf(english)) << language.file << " " << NameOf(key);
            // Works on whole characters, not bytes: "ñ" takes two bytes but is one glyph.
            for (const char32_t character : DecodeUtf8(own->second))
                EXPECT_TRUE(font.HasGlyph(character))
                    << language.file << " " << NameOf(key) << " U+" << std::hex << static_cast<uint32_t>(character);
        }
        for (const char32_t character : DecodeUtf8(language.name))
            EXPECT_TRUE(font.HasGlyph(character)) << language.name;
    }
    // Fixes the order as well, so a new language must be entered here too.
    EXPECT_THAT(names, testing::ElementsAre("English", "Español", "Português", "Français", "Deutsch",
                                            "Bahasa Indonesia", "Tiếng Việt", "日本語"));
}

}
