/*
 * Declares a picker row that remembers its language and shows a tick while that language is the
 * chosen one.
 */
#pragma once

#include "BaseGame/Localization/LocalizationCfModel.h"
#include "Engine/Scene/Component.h"

namespace YmoGames::Mivora::inline Localization {

// One row of the language picker.
class PopupLanguageItemCtrl final : public Component {
public:
    using Component::Component;

    // Unknown until Init; the popup compares it to find the row to scroll to.
    SystemLanguage language = SystemLanguage::Unknown;

    void Init(const LocalizationLanguageItemCfModel& item);
    void SelectLanguage() const;

private:
    Object& _tickCheck = Bind("tickCheck");
};

}
