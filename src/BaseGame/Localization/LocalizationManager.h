#pragma once

#include "BaseGame/Common/CallbackRegistry.h"
#include "BaseGame/Database/RecordManager.h"
#include "BaseGame/Localization/LocalizationCfModel.h"
#include "BaseGame/Localization/LocalizationDbModel.h"

namespace YmoGames::Mivora::inline Localization {

using TextParams = std::vector<std::string>;

// Owns the chosen language and looks texts up in it.
class LocalizationManager final : public RecordManager<LocalizationManager, LocalizationDbModel> {
public:
    explicit LocalizationManager(Object& object);

    LocalizationCfModel configModel;

    void ReloadData();
    // Takes the device's language.
    void ResetData();
    bool HasRecord() const { return _hasRecord; }

    void ChangeLanguage(SystemLanguage language);

    // The parameters take the places of "{0}", "{1}" and so on. A key without a text reads as its own name.
    std::string FillIn(TextKey index, const TextParams& newParams) const;

    // The same, with a backslash and an n turned into a line break.
    std::string GetTextByLanguage(TextKey index, const TextParams& newParams = {}) const;

    REGISTRY(ChangeLanguage)

private:
    bool _hasRecord = false;
};

}
