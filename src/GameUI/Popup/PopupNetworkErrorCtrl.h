#pragma once

#include "BaseGame/Common/Popup.h"
#include "BaseGame/Common/Singleton.h"

namespace YmoGames::Mivora::inline GameUI {

// Covers the game while the device is offline. Only the connection's return closes it.
class PopupNetworkErrorCtrl final : public Singleton<PopupNetworkErrorCtrl, Popup> {
public:
    using Singleton::Singleton;

    void Open();
    void Close() { popupCtrl.CloseScale(); }
    static void GoToSetting();
};

}
