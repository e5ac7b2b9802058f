/*
 * Lists gold packs and shop packs in one popup and refreshes both kinds whenever ShopManager
 * reports a change. Closing hands control back to the opener through its callback.
 */
#include "Features/Shop/PopupShopGoldCtrl.h"

#include "Engine/UI/Layout.h"
#include "Features/Shop/ShopManager.h"

namespace YmoGames::Mivora::inline Shop {

void PopupShopGoldCtrl::Open(Action closeCallback)
{
    for (GoldPackUICtrl* cell : _listGoldPack)
        cell->InitUIPack();
    for (ShopPackUICtrl* cell : _listShopPack)
        cell->InitUIPack();
    ShopManager::Instance()->AddCallbackBuyShopPack(*this, [this] { UpdateUIShopPack(); });
    _closeCallback = std::move(closeCallback);
    OnTap("btnClose", [this] { ClosePopup(); });
    popupCtrl.OpenScale();
}

void PopupShopGoldCtrl::UpdateUIShopPack()
{
    for (GoldPackUICtrl* cell : _listGoldPack)
        cell->UpdateUIPack();
    for (ShopPackUICtrl* cell : _listShopPack)
        cell->UpdateUIPack();
    RebuildLayout(_listPackLayout);
}

void PopupShopGoldCtrl::ClosePopup()
{
    if (popupCtrl.OnAction())
        return;
    // The field is emptied before the call, so the callback cannot run twice, even if it leads
    // back here.
    if (const Action callback = std::exchange(_closeCallback, {}))
        callback();
    popupCtrl.CloseScale();
}

}
