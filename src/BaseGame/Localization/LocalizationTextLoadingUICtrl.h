#pragma once

#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"

namespace YmoGames::Mivora::inline Localization {

// For the screens of the start-up, as loadingKey="...": stays empty until the chosen language is known.
class LocalizationTextLoadingUICtrl final : public LocalizationTextItemUICtrl {
public:
    explicit LocalizationTextLoadingUICtrl(Object& object)
        : LocalizationTextItemUICtrl(object, "loadingKey")
    {
    }

private:
    void OnCreate() override { StartRoutine(IEWaitForLanguage()); }

    Routine IEWaitForLanguage()
    {
        co_await WaitUntil(
            [] { return LocalizationManager::Instance() && LocalizationManager::Instance()->HasRecord(); });
        LocalizationTextItemUICtrl::OnCreate();
    }
};

}
