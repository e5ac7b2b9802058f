/*
 * Ties one row to a language. A tap only tells the manager; the tick follows from the manager's
 * callback, so rows needn't know of each other.
 */
#include "BaseGame/Localization/PopupLanguageItemCtrl.h"

#include "BaseGame/Localization/LocalizationManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace YmoGames::Mivora::inline Localization {

void PopupLanguageItemCtrl::Init(const LocalizationLanguageItemCfModel& item)
{
    // Set before the callback is added, since the callback compares against it.
    language = item.language;
    GetObject().name = fmt::format("btn{}", NameOf(language));
    Bind<Text>("txtName").SetText(item.name);
    Sibling<Button>().onClick.Add(*this, [this] { SelectLanguage(); });

    LocalizationManager& manager = *LocalizationManager::Instance();
    // Every row listens, so one change clears the old tick and sets the new one.
    manager.AddCallbackChangeLanguage(
        *this, [this, &manager] { _tickCheck.SetActive(manager.dataModel.language == language); });
}

void PopupLanguageItemCtrl::SelectLanguage() const
{
    LocalizationManager::Instance()->ChangeLanguage(language);
}

}
