#pragma once

#include "BaseGame/Common/Singleton.h"
#include "BaseGame/Localization/LocalizationManager.h"

namespace YmoGames::Mivora::inline GameUI {

// Shows short messages that slide in, stay a second and fade.
class ToastController final : public Singleton<ToastController> {
public:
    using Singleton::Singleton;

    void Show(std::string msg) const;
    void Show(TextKey key, const TextParams& params = {}) const;

private:
    Object& _toastArea = GetObject();
    const Object& _initPos = Bind("initPos");
    const Object& _endPos = Bind("endPos");
};

}
