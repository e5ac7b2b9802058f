#pragma once

#include "BaseGame/Common/Popup.h"
#include "Engine/Core/ClassName.h"
#include "Features/Shop/ShopPackUICtrl.h"

namespace YmoGames::Mivora::inline Shop {

// A few shop packs on their own, from a button of the map tab. Each kind has its own template and cells; a pack
// that is not on offer is hidden.
class PopupBuyShopPackCtrl : public Popup {
public:
    using Popup::Popup;

    virtual void Open();
    virtual void BuyPackage(size_t index);

    // Whether a popup of the family would show a pack at all, told from its template without building it. Packs
    // have limits, and a popup whose packs are all taken would open empty.
    template<std::derived_from<PopupBuyShopPackCtrl> T>
    static bool HasPackOnOffer()
    {
        return HasPackOnOffer(ClassName<T>());
    }

protected:
    void OnCreate() override;

    static bool HasPackOnOffer(std::string_view popupTemplate);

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
