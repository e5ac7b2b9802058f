#pragma once

#include "BaseGame/Common/CellList.h"
#include "Features/Shop/ShopCfModel.h"
#include "GameUI/Common/RewardItemUICtrl.h"

namespace YmoGames::Mivora::inline Shop {

// One pack of the special shop. Only the highlighted one, the first not yet taken, can be taken: for nothing, for an
// ad, or with its own button.
class SpecialPackUICtrl final : public Component {
public:
    using Component::Component;

    void InitUIData(const ShopPackCfModel& pack);
    void UpdateUIData();
    void SetHighLight(bool on);

    void BuyFreePackage();
    void BuyADPackage();

    const ShopPackCfModel* PackConfig() const { return _packConfig; }
    bool IsHighlighted() const { return _isHighlighted; }

private:
    void OnCreate() override;

    Object& _listRwItemUIFrame = Bind("listRwItemUIFrame");
    Object& _listRwItemUILayout = Bind("listRwItemUILayout");
    CellList<RewardItemUICtrl> _listRwItemUI{Bind<RewardItemUICtrl>("rwItem")};
    Object& _maskHLight = Bind("maskHLight");
    Object& _maskDone = Bind("maskDone");
    Object& _btnFree = Bind("btnFree");
    Object& _btnBuyAd = Bind("btnBuyAd");
    Object& _btnBuy = Bind("btnBuy");
    Object& _btnFreeActive = Bind("btnFreeActive");
    Object& _btnBuyAdActive = Bind("btnBuyAdActive");
    Object& _btnBuyActive = Bind("btnBuyActive");
    Object& _objWaiting = Bind("objWaiting");
    const ShopPackCfModel* _packConfig = nullptr;
    bool _isHighlighted = false;
};

}
