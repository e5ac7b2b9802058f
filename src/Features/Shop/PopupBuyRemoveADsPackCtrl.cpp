/*
 * Shows the remove-ads offer, with the collapsible banner hidden meanwhile, and sends its two
 * buttons to taking the pack or declining it. The banner state noted in Open decides what Close
 * puts back.
 */
#include "Features/Shop/PopupBuyRemoveADsPackCtrl.h"

#include "BaseGame/IaaIap/ADsManager.h"
#include "Features/Shop/PackCells.h"
#include "Features/Shop/ShopManager.h"

namespace YmoGames::Mivora::inline Shop {

void PopupBuyRemoveADsPackCtrl::Open()
{
    _packConfig = ShopManager::Instance()->configModel.GetPackConfig(PackSku::noadspack);
    ADsManager& ads = *ADsManager::Instance();
    // Read before the banner is hidden below, so Close goes by the state from before this popup
    // touched it.
    _bannerCollapsibleActive = ads.bannerCollapsibleActive;
    if (_bannerCollapsibleActive)
        ads.ShowCollapBannerEndGame(false);
    OnTap("btnBuy", [this] { BuyPackage(); });
    OnTap("btnClose", [this] { Close(); });
    popupCtrl.OpenScale();
}

// The pack's items hold the removal of ads, which the grant carries out and confirms.
void PopupBuyRemoveADsPackCtrl::BuyPackage()
{
    TakeShopPack(_packConfig);
    popupCtrl.CloseScale();
}

void PopupBuyRemoveADsPackCtrl::Close()
{
    if (_bannerCollapsibleActive)
        ADsManager::Instance()->ShowCollapBannerEndGame(true);
    popupCtrl.CloseScale();
}

}
