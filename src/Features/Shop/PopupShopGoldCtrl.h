#pragma once

#include "BaseGame/Common/Popup.h"
#include "BaseGame/Common/PopupStatusCtrl.h"
#include "BaseGame/Common/Singleton.h"
#include "Features/Shop/GoldPackUICtrl.h"
#include "Features/Shop/PackCells.h"
#include "Features/Shop/ShopPackUICtrl.h"

namespace YmoGames::Mivora::inline Shop {

// The gold packs and a few shop packs, for a player who lacks gold away from the shop tab.
class PopupShopGoldCtrl final : public Singleton<PopupShopGoldCtrl, Popup> {
public:
    using Singleton::Singleton;

    PopupStatusCtrl& popupStatus = Bind<PopupStatusCtrl>("popupStatus");

    // The callback runs as the player closes the shop, before it animates out.
    void Open(Action closeCallback = {});
    void UpdateUIShopPack();
    void ClosePopup();

private:
    std::vector<GoldPackUICtrl*> _listGoldPack = CellsBelow<GoldPackUICtrl>(GetObject());
    std::vector<ShopPackUICtrl*> _listShopPack = CellsBelow<ShopPackUICtrl>(GetObject());
    Object& _listPackLayout = Bind("listPackLayout");
    Action _closeCallback;
};

}
