#pragma once

#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"
#include "Engine/UI/Widget.h"

namespace YmoGames::Mivora::inline GameUI {

// One booster button of the level screen with its badges. The three are alike; only their icon and order differ.
class BoosterButtonUICtrl final : public Component {
public:
    using Component::Component;

    Object& objLock = Bind("objLock");
    LocalizationTextItemUICtrl& txtLvUnlock = Bind<LocalizationTextItemUICtrl>("txtLvUnlock");
    Widget& objNumb = Bind<Widget>("objNumb");
    Text& txtNumb = Bind<Text>("txtNumb");
    Object& btnAdd = Bind("btnAdd");
    // Where flying boosters of its kind land; the name tells reward granting which booster it is.
    Object& iconPos = Bind(Read<std::string>("target", "iconPos"));
    Object& objFree = Bind("objFree");
    Object& objLimitBlock = Bind("objLimitBlock");
};

}
