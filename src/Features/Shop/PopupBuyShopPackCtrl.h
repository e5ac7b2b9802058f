#pragma once

#include "BaseGame/Common/Popup.h"
#include "Features/Shop/ShopPackUICtrl.h"

namespace YmoGames::Mivora::inline Shop {

// A few shop packs on their own, from a button of the map tab. Each kind has its own template and cells; a pack
// that is not on offer is hidden.
class PopupBuyShopPackCtrl : public Popup {
public:
    using Popup::Popup;

    virtual void Open();
    virtual void BuyPackage(size_t index);

protected:
    void OnCreate() override;

    std::vector<ShopPackUICtrl*> listPackUICtrl;
};

class PopupBuyMiniPackCtrl final : public PopupBuyShopPackCtrl {
public:
    using PopupBuyShopPackCtrl::PopupBuyShopPackCtrl;
};

class PopupBuySuperPackCtrl final : public PopupBuyShopPackCtrl {
public:
    using PopupBuyShopPackCtrl::PopupBuyShopPackCtrl;
};

class PopupBuyVipPackCtrl final : public PopupBuyShopPackCtrl {
public:
    using PopupBuyShopPackCtrl::PopupBuyShopPackCtrl;
};

}
