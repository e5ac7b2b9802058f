#pragma once

#include "BaseGame/Common/Popup.h"

namespace YmoGames::Mivora::inline Shop {

// Tells the player that the ads are gone.
class PopupUnlockRemoveADsCtrl final : public Popup {
public:
    using Popup::Popup;

    void Open();
};

}
