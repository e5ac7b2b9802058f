#pragma once

#include "BaseGame/Common/Popup.h"
#include "Features/Shop/ShopPackUICtrl.h"

namespace YmoGames::Mivora::inline Shop {

// Hearts back at once for a player short of them: one for an ad, a full stack for gold, or the heart pack.
class PopupBuyHeartCtrl final : public Popup {
public:
    using Popup::Popup;

    // For the heart counters of the home screen: only a player below the heart cap is offered hearts.
    static void OpenWhileShort();

    // The callback runs once, as the popup closes by itself or by its close button.
    void Open(Action closeCallback = {});
    void UpdateUIHeartStatus();
    void UpdateUIGoldStatus();

    void GetHeartByADs();
    void RefillHeartByGold();
    void BuyLiveCoinPack();
    void ClosePopup();

private:
    void OnCreate() override;
    void DropHeart(Vec3 source, int32_t count);
    void OnHeartLanded();
    // While it animates or hearts fly, the popup takes no input.
    bool IsBusy() const { return popupCtrl.OnAction() || _heartDropCount > 0; }

    Text& _txtHeart = Bind<Text>("txtHeart");
    Text& _txtHeartRecvTime = Bind<Text>("txtHeartRecvTime");
    Object& _txtNextHeart = Bind("txtNextHeart");
    Text& _txtGoldPrice = Bind<Text>("txtGoldPrice");
    Object& _btnGoldActive = Bind("btnGoldActive");
    Object& _btnAdActive = Bind("btnAdActive");
    ShopPackUICtrl& _liveCoinPack = Bind<ShopPackUICtrl>("liveCoinPack");
    int32_t _heartDropCount = 0;
    // The price shown, which is the price paid.
    int32_t _goldPrice = 0;
    Action _closeCallback;
    bool _isClosing = false;
};

}
