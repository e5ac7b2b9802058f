#pragma once

#include "BaseGame/Common/PopupStatusCtrl.h"
#include "BaseGame/Common/Singleton.h"
#include "Features/Shop/GoldPackUICtrl.h"
#include "Features/Shop/ShopPackUICtrl.h"

namespace YmoGames::Mivora::inline GameUI {

// The left tab of the home screen: the counters and a list of the shop's packs and gold packs. Its cells are built
// once, and follow the shop while the tab shows.
class GameUITabShopCtrl final : public Singleton<GameUITabShopCtrl> {
public:
    using Singleton::Singleton;

    void InitUITab();
    void SetActive(bool shown);
    bool IsActive() const { return GetObject().IsActiveSelf(); }

    void UpdateUIListShopPack();
    void UpdateUIShopPackActive() { UpdateUIListShopPack(); }
    void UpdateGoldStatus() { popupStatus.UpdateGoldStatus(); }
    void UpdateHeartStatus() { popupStatus.UpdateHeartStatus(); }
    void UpdateTicketStatus() { popupStatus.UpdateTicketStatus(); }
    void OpenPopupBuyGold();
    void OpenPopupBuyHeart();

    PopupStatusCtrl& popupStatus = Bind<PopupStatusCtrl>("popupStatus");

private:
    void OnCreate() override;
    void OnActiveChanged(bool active) override;

    std::vector<ShopPackUICtrl*> _listShopPack;
    std::vector<GoldPackUICtrl*> _listGoldPack;
    Object& _listPackLayout = Bind("listPackLayout");
};

}
