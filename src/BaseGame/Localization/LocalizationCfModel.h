#pragma once

#include "BaseGame/Database/Fields.h"
#include "BaseGame/Localization/LocalizationTextLanguageIndex.h"
#include "BaseGame/Localization/SystemLanguage.h"
#include "Engine/Assets.h"

#include <map>

namespace YmoGames::Mivora::inline Localization {

struct LocalizationLanguageItemCfModel {
    SystemLanguage language = SystemLanguage::Unknown;
    // The picker offers it.
    bool active = false;
    // In the language itself.
    std::string name;
    // Its texts are in text/<file>.json.
    std::string file;

    static constexpr auto Fields()
    {
        using Self = LocalizationLanguageItemCfModel;
        return std::tuple(Field{"language", &Self::language}, Field{"active", &Self::active},
                          Field{"name", &Self::name}, Field{"file", &Self::file});
    }
};

// One key's texts.
struct LocalizationTextItemCfModel {
    std::map<SystemLanguage, std::string> listTextByLanguage;

    // The English text for a language that has none; null without that either.
    const std::string* GetTextByLanguage(SystemLanguage lang) const;
};

// The languages of config/languages.json with all their texts.
struct LocalizationCfModel {
    // Throws Error for a file that is malformed or has a key that does not exist.
    static LocalizationCfModel Load(const Assets& assets);

    const LocalizationTextItemCfModel* GetTextLanguage(TextKey index) const;

    std::vector<LocalizationLanguageItemCfModel> listLanguage;
    std::map<TextKey, LocalizationTextItemCfModel> listTextLanguage;
};

}
