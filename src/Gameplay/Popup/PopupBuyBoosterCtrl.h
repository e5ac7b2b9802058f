#pragma once

#include "BaseGame/Common/Popup.h"
#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"
#include "BaseGame/Models/GameEnums.h"

namespace YmoGames::Mivora::inline Gameplay {

// Sells a booster during a level when the player has none left: three for gold, or one for a rewarded ad within the
// limits of a level and of a day. Any booster ad also rests the Area booster's ad for a while.
class PopupBuyBoosterCtrl final : public Popup {
public:
    using Popup::Popup;

    static constexpr int32_t NumbBooster = 3;

    LocalizationTextItemUICtrl& txtName = Bind<LocalizationTextItemUICtrl>("txtTitle");
    Text& txtBtTimeValue = Bind<Text>("txtBtTimeValue");
    LocalizationTextItemUICtrl& txtBtTimeDescription = Bind<LocalizationTextItemUICtrl>("txtBtTimeDescription");
    Text& txtGoldPrice = Bind<Text>("txtGoldPrice");
    Text& txtNumbBooster = Bind<Text>("txtNumbBooster");
    Object& btnGoldActive = Bind("btnGoldActive");
    Text& txtADsCapping = Bind<Text>("txtADsCapping");
    // The pill that the cooldown stands in.
    Object& objADsCapping = Bind("objADsCapping");
    Object& btnADs = Bind("btnADs");
    Object& btnADsActive = Bind("btnADsActive");
    Object& menuBtnLayout = Bind("menuBtnLayout");

    void Open(BoosterIndex index);
    void BuyBooster();
    void ADsBuyBooster();

    void UpdateUIGoldStatus();
    void UpdateBoosterStatus();

private:
    BoosterIndex _index = BoosterIndex::Time;
    int64_t _goldPrice = 0;
};

}
