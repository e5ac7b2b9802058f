#pragma once

#include "BaseGame/Common/CellList.h"
#include "Features/EventSpin/EventSpinCfModel.h"
#include "GameUI/Common/RewardItemUICtrl.h"

namespace YmoGames::Mivora::inline EventSpin {

// A pack of the event shop: what it holds, the takings left in its period, and the button that takes it, after an
// ad for the ad pack.
class EventShopPackItemUICtrl final : public Component {
public:
    using Component::Component;

    // With a pack the cell shows that pack from now on; without, it shows the pack's takings anew.
    void UpdateUIData(const EventShopPackCfModel* config = nullptr);
    void BuyPack() const;

private:
    void OnCreate() override;
    // The ad may end after the popup has gone: the taking carries its own pack.
    static void BuyPackageCallback(const EventShopPackCfModel& pack);

    CellList<RewardItemUICtrl> _listRwItemUI{Bind<RewardItemUICtrl>("rwItem")};
    Text& _txtTag = Bind<Text>("txtTag");
    Object& _objTag = Bind("objTag");
    Text& _txtLimit = Bind<Text>("txtLimit");
    Object& _btnBuyADs = Bind("btnBuyADs");
    Object& _btnTake = Bind("btnTake");
    Object& _iconSoldOut = Bind("iconSoldOut");
    EventShopPackCfModel _config;
};

}
