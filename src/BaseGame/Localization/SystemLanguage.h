/*
 * Names the languages the game can tell apart and finds one from a device's locale.
 */
#pragma once

#include "Engine/Core/NamedEnum.h"

namespace YmoGames::Mivora::inline Localization {

// The order is tied to the code list in the source file: a new language needs its code at the same
// position there. Unknown has no code and must stay last.
NAMED_ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
           English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
           Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
           SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
           ChineseTraditional, Hindi, Unknown);

// From a locale such as "pt_BR".
SystemLanguage LanguageOfLocale(std::string_view locale);

}
