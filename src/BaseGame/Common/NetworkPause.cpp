/*
 * Ties the pause to the existence of the network-error popup: one loop opens and closes it as the
 * connection changes, and the other skips its ticks while it exists.
 */
#include "BaseGame/Common/NetworkPause.h"

#include "BaseGame/Common/GameServices.h"
#include "GameUI/GameUIController.h"
#include "GameUI/Popup/PopupNetworkErrorCtrl.h"
#include "GameUI/PopupController.h"

namespace YmoGames::Mivora::inline Common {

namespace {

constexpr float PollInterval = 0.1f;
// Longer than the popup's animation, so that a flickering connection cannot make it flicker.
constexpr float SettleTime = 0.5f;

}

bool IsNetworkPaused()
{
    return PopupNetworkErrorCtrl::Instance() != nullptr;
}

Routine IEWatchNetwork()
{
    while (true) {
        const bool isOnline = Services().device.IsOnline();
        // Online with a popup, or offline without one, is a mismatch, so equal flags mean that the
        // popup has to be opened or closed.
        const bool mustChange = isOnline == IsNetworkPaused();
        if (mustChange && isOnline)
            PopupNetworkErrorCtrl::Instance()->Close();
        else if (mustChange)
            OpenPopupUnder<PopupNetworkErrorCtrl>(GameUIController::Instance()->uiViewFullSizePopup);
        co_await WaitSeconds(mustChange ? SettleTime : PollInterval);
    }
}

Routine IEEverySecond(Action tick)
{
    while (true) {
        if (!IsNetworkPaused())
            tick();
        co_await WaitSeconds(1);
    }
}

}
