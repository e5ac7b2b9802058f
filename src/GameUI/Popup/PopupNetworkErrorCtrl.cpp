/*
 * Opens the offline popup and leads its button to the device's Wi-Fi settings.
 */
#include "GameUI/Popup/PopupNetworkErrorCtrl.h"

#include "BaseGame/Common/GameServices.h"

namespace YmoGames::Mivora::inline GameUI {

void PopupNetworkErrorCtrl::Open()
{
    OnTap("btnGotoSetting", GoToSetting);
    popupCtrl.OpenScale();
}

void PopupNetworkErrorCtrl::GoToSetting()
{
    Platform::Device& device = Services().device;
    // Without such settings the tap ends in a debug line; a failed opening is logged as an error.
    if (!device.HasWifiSettings())
        return Log::Debug("Không hỗ trợ nền tảng này. Chỉ hỗ trợ trên Android.");
    if (const Status opened = device.OpenWifiSettings(); !opened)
        Log::Error("Không thể mở cài đặt Wi-Fi: {}", opened.Message());
}

}
