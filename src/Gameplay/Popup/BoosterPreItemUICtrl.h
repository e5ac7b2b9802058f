#pragma once

#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"
#include "BaseGame/Models/GameEnums.h"
#include "Engine/UI/Button.h"

namespace YmoGames::Mivora::inline Gameplay {

// One pre-booster on a level-start popup: its button, its stock, and whether it is picked, locked or new.
class BoosterPreItemUICtrl final : public Component {
public:
    using Component::Component;

    const BoosterPreIndex index = Source().Require<BoosterPreIndex>("booster");

    Button& btnBoosterPre = Bind<Button>("btnBoosterPre");
    Object& objLock = Bind("objLock");
    LocalizationTextItemUICtrl& txtLevelUnlock = Bind<LocalizationTextItemUICtrl>("txtLevelUnlock");
    Object& objSelected = Bind("objSelected");
    Object& objNumb = Bind("objNumb");
    Object& objFree = Bind("objFree");
    Text& txtNumb = Bind<Text>("txtNumb");
    Object& objPlus = Bind("objPlus");
    Object& tagTut = Bind("tagTut");
};

// The pre-boosters of a popup, in the order of the template.
std::vector<BoosterPreItemUICtrl*> BoosterPreItemsIn(const Object& popup);

}
