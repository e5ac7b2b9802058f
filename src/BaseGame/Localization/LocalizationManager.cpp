/*
 * Keeps the chosen language in the saved record and builds texts from the config model. ReloadData
 * takes the language from the record or, without one, from the device through ResetData. Changes
 * go through ChangeLanguage, which stores, pushes and then notifies, and listeners ask for their
 * texts again. Lookups read the language at the time of the call, so nothing is cached here.
 */
#include "BaseGame/Localization/LocalizationManager.h"

#include "BaseGame/Common/GameServices.h"
#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"

namespace YmoGames::Mivora::inline Localization {

LocalizationManager::LocalizationManager(Object& object)
    : RecordManager(object)
    , configModel(LocalizationCfModel::Load(GetRuntime().assets))
{
}

void LocalizationManager::ReloadData()
{
    if (!LoadRecord())
        ResetData();
    // Set once the model holds a language, because start-up texts wait for HasRecord before they
    // look anything up.
    _hasRecord = true;
    InvokeCallbackChangeLanguage();
}

void LocalizationManager::ResetData()
{
    const SystemLanguage language = LanguageOfLocale(Services().device.Locale());
    Log::Debug("SystemLanguage: {}", NameOf(language));
    // A locale that isn't recognised becomes English, so Unknown is not what gets saved here.
    ChangeLanguage(language == SystemLanguage::Unknown ? SystemLanguage::English : language);
}

void LocalizationManager::ChangeLanguage(SystemLanguage language)
{
    // Assigned before the callbacks run, because listeners read the new language from dataModel.
    dataModel.language = language;
    Push();
    InvokeCallbackChangeLanguage();
}

std::string LocalizationManager::FillIn(TextKey index, const TextParams& newParams) const
{
    const LocalizationTextItemCfModel* item = configModel.GetTextLanguage(index);
    const std::string* found = item ? item->GetTextByLanguage(dataModel.language) : nullptr;
    if (!found) {
        Log::Warning("there is no text for {}", NameOf(index));
        return std::string(NameOf(index));
    }

    std::string text = *found;
    // In the format string a doubled brace prints one brace, so index 0 gives "{0}". "{0}/{1}"
    // with "3" and "5" becomes "3/5".
    for (size_t i = 0; i < newParams.size(); ++i)
        text = ReplaceAll(std::move(text), fmt::format("{{{}}}", i), newParams[i]);
    return text;
}

std::string LocalizationManager::GetTextByLanguage(TextKey index, const TextParams& newParams) const
{
    return ReplaceAll(FillIn(index, newParams), "\\n", "\n");
}

}
