#pragma once

#include "BaseGame/Common/Popup.h"
#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"
#include "BaseGame/Models/GameEnums.h"

namespace YmoGames::Mivora::inline Gameplay {

// Sells a pre-booster that the player has none of: one or three for gold, or one for a rewarded ad a few times a
// day. Whatever is bought is picked for the next level.
class PopupBuyBoosterPreCtrl final : public Popup {
public:
    using Popup::Popup;

    LocalizationTextItemUICtrl& txtName = Bind<LocalizationTextItemUICtrl>("txtTitle");
    LocalizationTextItemUICtrl& txtBtTimeValue = Bind<LocalizationTextItemUICtrl>("txtBtTimeValue");
    LocalizationTextItemUICtrl& txtBtJumpValue = Bind<LocalizationTextItemUICtrl>("txtBtJumpValue");
    Text& txtGoldPriceX1 = Bind<Text>("txtGoldPriceX1");
    Text& txtGoldPriceX3 = Bind<Text>("txtGoldPriceX3");
    Object& btnGoldX1Active = Bind("btnGoldX1Active");
    Object& btnGoldX3Active = Bind("btnGoldX3Active");
    LocalizationTextItemUICtrl& txtADsLimit = Bind<LocalizationTextItemUICtrl>("txtADsLimit");
    Object& btnADs = Bind("btnADs");
    Object& btnGoldX3 = Bind("btnGoldX3");
    Object& menuBtnLayout = Bind("menuBtnLayout");

    // The callback runs after a purchase or an ad, and when the player closes the popup; not when the player goes
    // to the shop for gold.
    void Open(BoosterPreIndex index, Action callback = {});
    void BuyBooster(int32_t value);
    void ADsBuyBooster();
    void ClosePopup();

    void UpdateUIGoldStatus();
    void UpdateBtnStatus();

private:
    int64_t PriceOf(int32_t value) const;
    void GoToGold();

    BoosterPreIndex _index = BoosterPreIndex::X2Ticket;
    int32_t _goldPrice = 0;
    Action _closeCallback;
};

}
