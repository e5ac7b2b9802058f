#pragma once

#include "BaseGame/Common/Popup.h"
#include "BaseGame/Common/Singleton.h"
#include "Features/Shop/ShopCfModel.h"

namespace YmoGames::Mivora::inline Shop {

// The offer to remove the ads. The collapsible banner steps aside while it shows.
class PopupBuyRemoveADsPackCtrl final : public Singleton<PopupBuyRemoveADsPackCtrl, Popup> {
public:
    using Singleton::Singleton;

    void Open();
    void BuyPackage();
    void Close();

private:
    const ShopPackCfModel* _packConfig = nullptr;
    // The collapsible banner showed when the popup opened, and comes back if the player declines.
    bool _bannerCollapsibleActive = false;
};

}
