/*
 * Reads the list of languages and one text file for each, and turns them round into a map from
 * text key to that key's texts by language. A lookup therefore takes two steps: GetTextLanguage
 * finds the key, then GetTextByLanguage picks the language. Both return pointers into the model's
 * own maps, so these hold only while the model and the entry exist.
 */
#include "BaseGame/Localization/LocalizationCfModel.h"

#include "BaseGame/Database/ConfigAsset.h"

namespace YmoGames::Mivora::inline Localization {

const std::string* LocalizationTextItemCfModel::GetTextByLanguage(SystemLanguage lang) const
{
    // Tries the wanted language first: a key with French and English texts gives the English one
    // when asked for German.
    for (const SystemLanguage candidate : {lang, SystemLanguage::English}) {
        if (const auto found = listTextByLanguage.find(candidate); found != listTextByLanguage.end())
            return &found->second;
    }
    return nullptr;
}

LocalizationCfModel LocalizationCfModel::Load(const Assets& assets)
{
    LocalizationCfModel config{LoadConfig<std::vector<LocalizationLanguageItemCfModel>>(assets, "languages")};
    // Languages that are not active are read too, so a broken file stops the whole load even if
    // the picker doesn't offer its language.
    for (const LocalizationLanguageItemCfModel& language : config.listLanguage) {
        const std::string path = fmt::format("text/{}.json", language.file);
        const std::optional<Json> texts = Json::Parse(assets.ReadText(path));
        if (!texts)
            throw Error("{} is malformed", path);

        for (const auto& [name, text] : texts->MembersOrNone()) {
            const auto key = FromName<TextKey>(name);
            if (!key)
                throw Error("{}: there is no text key {}", path, name);
            // The first language to use a key creates its entry and later ones add to it. emplace
            // keeps the text already there if the same language brings the key again.
            config.listTextLanguage[*key].listTextByLanguage.emplace(language.language, text.TextOr(name));
        }
    }
    return config;
}

const LocalizationTextItemCfModel* LocalizationCfModel::GetTextLanguage(TextKey index) const
{
    const auto found = listTextLanguage.find(index);
    return found == listTextLanguage.end() ? nullptr : &found->second;
}

}
