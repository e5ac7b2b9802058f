#pragma once

#include "BaseGame/Common/Popup.h"

namespace YmoGames::Mivora::inline GameUI {

// Points the player to a newer version of the game.
class PopupNewVersionCtrl final : public Popup {
public:
    using Popup::Popup;

    void Open();
    static void GoToStore();
};

}
