#pragma once

#include "BaseGame/Common/CellList.h"
#include "BaseGame/Common/Popup.h"
#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"
#include "Features/Shop/ShopCfModel.h"
#include "GameUI/Common/RewardItemUICtrl.h"

namespace YmoGames::Mivora::inline Shop {

// The first offer of a new player, counting down from the first start. Once its time is out it says so, and can
// still be taken.
class PopupBuyStarterPackCtrl final : public Popup {
public:
    using Popup::Popup;

    void Open(bool openFromStart = false);
    void UpdateTimeLeft();
    void BuyPackage();
    void ClosePopup();

private:
    LocalizationTextItemUICtrl& _txtTimeLeft = Bind<LocalizationTextItemUICtrl>("txtTimeLeft");
    Text& _txtDiscount = Bind<Text>("txtDiscount");
    Object& _objDiscount = Bind("objDiscount");
    CellList<RewardItemUICtrl> _listRwItem{Bind<RewardItemUICtrl>("rwItem")};
    const ShopPackCfModel* _packConfig = nullptr;
    bool _openFromStart = false;
};

}
