/*
 * Maps a locale to a language by its position in a list of codes, which must match the enum entry
 * for entry.
 */
#include "BaseGame/Localization/SystemLanguage.h"

#include "Engine/Core/Strings.h"

#include <algorithm>

namespace YmoGames::Mivora::inline Localization {

namespace {

// In the order of the languages; a language with several codes joins them with slashes.
constexpr std::string_view Codes = "af ar eu be bg ca zh cs da nl en et fo fi fr de el he hu is id it ja ko lv lt "
                                   "no/nb/nn pl pt ro ru sr/hr/bs sk sl es sv th tr uk vi zh_CN/zh_SG zh_TW/zh_HK hi";

}

SystemLanguage LanguageOfLocale(std::string_view locale)
{
    const auto languages = Split(Codes);
    // The whole locale goes first, so "zh_CN" finds Simplified Chinese before its "zh" can match
    // plain Chinese. "pt_BR" isn't listed and falls back to "pt".
    for (const std::string_view code : {locale, locale.substr(0, locale.find('_'))}) {
        const auto found = std::ranges::find_if(
            languages, [code](std::string_view codes) { return std::ranges::count(Split(codes, "/"), code) > 0; });
        // The position is the enum value: "en" is entry 10, counted from 0, as is English.
        if (found != languages.end())
            return static_cast<SystemLanguage>(found - languages.begin());
    }
    return SystemLanguage::Unknown;
}

}
