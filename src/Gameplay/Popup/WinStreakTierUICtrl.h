#pragma once

#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"

namespace YmoGames::Mivora::inline Gameplay {

// One tier of a win-streak panel: what it is worth, how many wins reach it, and whether they have.
class WinStreakTierUICtrl final : public Component {
public:
    using Component::Component;

    Object& objReached = Bind("objReached");
    Text& txtValue = Bind<Text>("txtValue");
    // Where the tier's gold flies from.
    Object& iconReward = Bind("iconReward");
    // Only some panels mark the tier in force, or a claimed one.
    Object* objRunning = BindOptional("objRunning");
    Object* objClaimed = BindOptional("objClaimed");

    // Wins needed, in a sentence where the template gives the tier a key.
    void SetLevel(int32_t wins);

private:
    Text& _txtLevel = Bind<Text>("txtLevel");
    LocalizationTextItemUICtrl* _txtLevelKey = BindOptional<LocalizationTextItemUICtrl>("txtLevel");
};

// The tiers of a panel, in the order of the template.
std::vector<WinStreakTierUICtrl*> TiersIn(const Object& panel);

}
