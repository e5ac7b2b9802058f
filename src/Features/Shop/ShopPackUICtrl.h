#pragma once

#include "BaseGame/Common/CellList.h"
#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"
#include "Features/Shop/ShopCfModel.h"
#include "GameUI/Common/RewardItemUICtrl.h"

namespace YmoGames::Mivora::inline Shop {

// One shop pack, named by the cell's sku: what it holds, its discount and countdown, and the button that takes it.
// A pack that is not on offer is hidden.
class ShopPackUICtrl final : public Component {
public:
    using Component::Component;

    const PackSku sku = Source().Require<PackSku>("sku");
    // A popup that takes the pack its own way sets this; without it the button takes the pack at once.
    Action onBuy;

    void InitUIPack();
    void UpdateUIPack();
    void UpdateTimeLeft();

    void BuyPackage() { BuyPackageWithCallback({}); }
    // Says whether the pack was taken; the callback runs only then.
    bool BuyPackageWithCallback(const Action& callback);

    const ShopPackCfModel* PackConfig() const { return _packConfig; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    LocalizationTextItemUICtrl* _txtTime = BindOptional<LocalizationTextItemUICtrl>("txtTime");
    Object* _objTime = BindOptional("objTime");
    Object* _objDiscount = BindOptional("objDiscount");
    Text* _txtDiscount = BindOptional<Text>("txtDiscount");
    RewardItemUICtrl* _firstRwItem = BindOptional<RewardItemUICtrl>("rwItem");
    std::optional<CellList<RewardItemUICtrl>> _listRwItem;
    const ShopPackCfModel* _packConfig = nullptr;
    int _callbackUpdateTimeIndex = -1;
};

}
