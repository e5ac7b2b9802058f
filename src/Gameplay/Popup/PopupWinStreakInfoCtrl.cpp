/*
 * Shows the tiers of the time streak, and on closing runs the action given to Open.
 */
#include "Gameplay/Popup/PopupWinStreakInfoCtrl.h"

namespace YmoGames::Mivora::inline Gameplay {

void PopupWinStreakInfoCtrl::Open(Action closeCallback)
{
    _closeCallback = std::move(closeCallback);
    objWinStreakTime.ShowTiers();
    OnTap("btnClose", [this] { Close(); });
    OnTap("btnContinue", [this] { Close(); });
    popupCtrl.OpenScale();
}

void PopupWinStreakInfoCtrl::Close()
{
    if (popupCtrl.OnAction())
        return;
    // The callback is optional, and an empty one must not be called.
    if (_closeCallback)
        _closeCallback();
    popupCtrl.CloseScale();
}

}
