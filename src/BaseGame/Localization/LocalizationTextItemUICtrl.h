#pragma once

#include "BaseGame/Localization/LocalizationManager.h"
#include "Engine/UI/Text.h"

namespace YmoGames::Mivora::inline Localization {

// Keeps a text in the chosen language. A template gives a text one by naming its key: <Text key="GP_ButtonPlay"/>.
class LocalizationTextItemUICtrl : public Component {
public:
    explicit LocalizationTextItemUICtrl(Object& object, std::string_view keyAttribute = "key");

    Text& textDisplay = Sibling<Text>();
    TextKey textLanguageIndex;
    TextParams listParam = Read("params", TextParams());
    std::string endParam = Read<std::string>("endParam", "");

    // Without parameters it keeps the last ones, which is how a change of language redraws it.
    void UpdateTextLanguage(TextParams newParams = {});

protected:
    void OnCreate() override;
};

}
