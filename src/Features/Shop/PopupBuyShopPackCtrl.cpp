#include "Features/Shop/PopupBuyShopPackCtrl.h"

#include "Features/Shop/PackCells.h"

namespace YmoGames::Mivora::inline Shop {

void PopupBuyShopPackCtrl::OnCreate()
{
    listPackUICtrl = CellsBelow<ShopPackUICtrl>(GetObject());
    for (size_t index = 0; index < listPackUICtrl.size(); ++index)
        listPackUICtrl[index]->onBuy = [this, index] { BuyPackage(index); };
}

void PopupBuyShopPackCtrl::Open()
{
    for (ShopPackUICtrl* cell : listPackUICtrl)
        cell->InitUIPack();
    for (ShopPackUICtrl* cell : listPackUICtrl)
        cell->UpdateUIPack();
    OnTap("btnClose", [this] { popupCtrl.CloseScale(); });
    popupCtrl.OpenScale();
}

void PopupBuyShopPackCtrl::BuyPackage(size_t index)
{
    listPackUICtrl[index]->BuyPackageWithCallback([this] { popupCtrl.CloseScale(); });
}

}
