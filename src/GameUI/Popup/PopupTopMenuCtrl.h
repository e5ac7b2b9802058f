#pragma once

#include "BaseGame/Common/Popup.h"

namespace YmoGames::Mivora::inline GameUI {

// The drop-down menu of the home screen's top bar: the settings, the mailbox and, until the player has rated the
// game, the rating.
class PopupTopMenuCtrl final : public Popup {
public:
    using Popup::Popup;

    Object& notifySetting = Bind("notifySetting");
    Object& notifyMailbox = Bind("notifyMailbox");
    Object& btnRateMe = Bind("btnRateMe");

    void Open();

    void OpenPopupSetting();
    void OpenPopupMailbox();
    void OpenPopupRateMe();

private:
    void OnCreate() override;
};

}
