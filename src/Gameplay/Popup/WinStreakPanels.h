#pragma once

#include "Engine/UI/Slider.h"
#include "Gameplay/Popup/WinStreakTierUICtrl.h"

namespace YmoGames::Mivora::inline Gameplay {

// The gold mode's panel: the points of the streak on a bar, and the gold that each tier adds to a won level.
class WinStreakGoldUICtrl final : public Component {
public:
    using Component::Component;

    Text& txtWinStreakPoint = Bind<Text>("txtWinStreakPoint");
    Slider& sliderWinStreakPoint = Bind<Slider>("sliderWinStreakPoint");
    const std::vector<WinStreakTierUICtrl*> listTier = TiersIn(GetObject());

    // Returns the highest tier that the points reach, or -1 for none.
    int32_t Show(int32_t point) const;
};

// The time mode's panel: the seconds that each tier adds to the start of a level.
class WinStreakTimeUICtrl final : public Component {
public:
    using Component::Component;

    const std::vector<WinStreakTierUICtrl*> listTier = TiersIn(GetObject());

    void ShowTiers() const;
    // All reached tiers are marked; only the highest of them is ticked, for its bonus is the one that the next level
    // gets.
    void Show(int32_t point) const;
};

}
