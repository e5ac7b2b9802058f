/*
 * Plays the unlock sound and scales in a notice that its continue button closes again.
 */
#include "Features/Shop/PopupUnlockRemoveADsCtrl.h"

#include "BaseGame/Device/DeviceManager.h"

namespace YmoGames::Mivora::inline Shop {

void PopupUnlockRemoveADsCtrl::Open()
{
    DeviceManager::Instance()->PlaySound(AudioId::UnlockItem);
    OnTap("btnContinue", [this] { popupCtrl.CloseScale(); });
    popupCtrl.OpenScale();
}

}
