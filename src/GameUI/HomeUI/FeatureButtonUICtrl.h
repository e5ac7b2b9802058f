#pragma once

#include "BaseGame/Common/CallbackRegistry.h"
#include "BaseGame/Localization/LocalizationTextLanguageIndex.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tutorial/TutorialCfModel.h"

namespace YmoGames::Mivora::inline GameUI {

// A feature's button on the map tab. Below the feature's level it shows a lock, its label says from which level on,
// and a tap says so again; from then on it shows the feature's icon and name, and a tap opens the feature. A feature
// with a timer takes the label over once it is open.
class FeatureButtonUICtrl final : public Component {
public:
    using Component::Component;

    // The level from which the feature is open, and what a tap then does.
    void Init(int32_t TutorialCfModel::* unlockLevel, Action open = {});

    // What a tap does: opens the feature, or says from which level on it opens.
    void Tap();

    // Shows the lock or the icon, and says whether the feature is open.
    bool UpdateLock();
    bool IsUnlocked() const;
    int32_t UnlockLevel() const;

    Object& icon = Bind("icon");
    Object& lock = Bind("lock");
    Object& notify = Bind("notify");
    Text& txtLabel = Bind<Text>("txtLabel");

private:
    void OnCreate() override;
    void ShowName();

    Button& _button = Sibling<Button>();
    const TextKey _name = Source().Require<TextKey>("label");
    int32_t TutorialCfModel::* _unlockLevel = nullptr;
    Action _open;
    // Whether the label has been given the name since the feature opened.
    bool _showsName = false;
};

}
