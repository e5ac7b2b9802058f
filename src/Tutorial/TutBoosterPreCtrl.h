#pragma once

#include "Tutorial/TutorialPopup.h"

namespace YmoGames::Mivora::inline Tutorial {

// Says what the picks of the level-start popup do. Nothing in the game asks for it yet.
class TutBoosterPreCtrl final : public TutorialPopup {
public:
    using TutorialPopup::TutorialPopup;

    void Open() override
    {
        OnTap("btnClose", [this] { popupCtrl.CloseScale(); });
        popupCtrl.OpenScale();
    }
};

}
