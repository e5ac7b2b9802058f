/*
 * Redraws a text component from its key, its last parameters and a fixed ending. OnCreate
 * subscribes to changes of language, and each change calls UpdateTextLanguage without parameters,
 * so the stored ones are used again.
 */
#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"

namespace YmoGames::Mivora::inline Localization {

LocalizationTextItemUICtrl::LocalizationTextItemUICtrl(Object& object, std::string_view keyAttribute)
    : Component(object)
    , textLanguageIndex(Source().Require<TextKey>(keyAttribute))
{
}

void LocalizationTextItemUICtrl::UpdateTextLanguage(TextParams newParams)
{
    if (!newParams.empty())
        listParam = std::move(newParams);

    const LocalizationManager& texts = *LocalizationManager::Instance();
    // For this one key a written backslash and n become a line break; other keys show them as they
    // stand.
    const bool hasWrittenBreaks = textLanguageIndex == TextKey::HP_Mailbox_Detail_MailVersionMessage;
    textDisplay.SetText((hasWrittenBreaks ? texts.GetTextByLanguage(textLanguageIndex, listParam)
                                          : texts.FillIn(textLanguageIndex, listParam))
                        + endParam);
}

void LocalizationTextItemUICtrl::OnCreate()
{
    // Kept in OnCreate so that a subclass can put the subscription off, as the start-up text does
    // until the language is known.
    LocalizationManager::Instance()->AddCallbackChangeLanguage(*this, [this] { UpdateTextLanguage(); });
}

}
