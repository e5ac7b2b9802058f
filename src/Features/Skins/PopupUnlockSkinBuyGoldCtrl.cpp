/*
 * Opening stores the skin and its kind, and a tap on the unlock button buys from that stored copy.
 * The balance is read at both moments, so the look of the button can lag behind what the tap
 * decides.
 */
#include "Features/Skins/PopupUnlockSkinBuyGoldCtrl.h"

#include "BaseGame/Common/Utililities/YmoUtils.h"
#include "BaseGame/Device/DeviceManager.h"
#include "Features/Currency/CurrencyManager.h"
#include "GameUI/ToastController.h"

namespace YmoGames::Mivora::inline Skin {

void PopupUnlockSkinBuyGoldCtrl::Open(SkinKind kind, const SkinItemCfModel& config)
{
    _kind = kind;
    _config = config;
    ShowSkin(config);
    _txtPrice.SetText(YmoUtils::FormatGoldStatus(config.unlockValue));
    _btnUnlockActive.SetActive(CurrencyManager::Instance()->dataModel.ticket >= config.unlockValue);
    OnTap("btnUnlock", [this] { Unlock(); });
    OnTap("btnClose", [this] { popupCtrl.CloseScale(); });
    popupCtrl.OpenScale();
}

// The manager has the last word: a skin that became owned while the popup stood open is not paid for twice.
void PopupUnlockSkinBuyGoldCtrl::Unlock()
{
    // Open takes a skin of any unlock type, and unlockValue is a ticket price for Gold ones alone.
    if (_config.unlockType != SkinUnlockType::Gold)
        return;
    if (CurrencyManager::Instance()->dataModel.ticket < _config.unlockValue)
        return ToastController::Instance()->Show(TextKey::HC_ToastCompleteLevelToEarnMoreTicket);
    // A refused purchase closes the popup without the sound.
    if (!SkinManager::Instance()->BuySkin(_kind, _config.index))
        return popupCtrl.CloseScale();
    DeviceManager::Instance()->PlaySound(AudioId::CardRegister);
    popupCtrl.CloseScale();
}

}
