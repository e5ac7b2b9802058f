/*
 * Offers hearts for an ad, for gold or in a pack. Hearts from an ad or gold fly to the counter
 * through DropHeart and are added one by one as they land, while the pack adds its hearts at once.
 * The count of flying hearts and the closing flag together decide when ClosePopup may act. Open
 * has to come first, as it sets the price and the close callback that the other methods use.
 */
#include "Features/Shop/PopupBuyHeartCtrl.h"

#include "BaseGame/Common/Utililities/YmoUtils.h"
#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/GameManager.h"
#include "BaseGame/IaaIap/ADsManager.h"
#include "BaseGame/Localization/LocalizationManager.h"
#include "Features/Currency/CurrencyManager.h"
#include "Features/Shop/PopupShopGoldCtrl.h"
#include "GameUI/DropItemController.h"
#include "GameUI/HomeUI/GameUIHomeCtrl.h"
#include "GameUI/PopupController.h"

namespace YmoGames::Mivora::inline Shop {

namespace {

constexpr float HeartStagger = 0.1f;

// A count above the maximum is full as well.
bool IsHeartFull()
{
    const CurrencyManager& currency = *CurrencyManager::Instance();
    return currency.dataModel.heart >= currency.GetHeartMaxStack();
}

}

void PopupBuyHeartCtrl::OpenWhileShort()
{
    if (!IsHeartFull())
        OpenPopup<PopupBuyHeartCtrl>();
}

void PopupBuyHeartCtrl::OnCreate()
{
    OnTap("btnAd", [this] { GetHeartByADs(); });
    OnTap("btnGold", [this] { RefillHeartByGold(); });
    OnTap("btnClose", [this] { ClosePopup(); });
    _liveCoinPack.onBuy = [this] { BuyLiveCoinPack(); };
}

void PopupBuyHeartCtrl::Open(Action closeCallback)
{
    CurrencyManager& currency = *CurrencyManager::Instance();
    // Kept while the popup is open, so that the label, the button's state and the charge all go by
    // one price, even if the configuration changes meanwhile.
    _goldPrice = currency.configModel.heartRefillPrice;
    _txtGoldPrice.SetText(std::to_string(_goldPrice));
    currency.AddCallbackChangeHeart(*this, [this] { UpdateUIHeartStatus(); });
    currency.AddCallbackChangeGold(*this, [this] { UpdateUIGoldStatus(); });
    _closeCallback = std::move(closeCallback);
    _liveCoinPack.InitUIPack();
    _liveCoinPack.UpdateUIPack();
    popupCtrl.OpenScale();
}

void PopupBuyHeartCtrl::UpdateUIHeartStatus()
{
    const CurrencyManager& currency = *CurrencyManager::Instance();
    _txtHeart.SetText(std::to_string(currency.dataModel.heart));
    if (IsHeartFull())
        _txtHeartRecvTime.SetText(LocalizationManager::Instance()->GetTextByLanguage(TextKey::UI_HeartMaxLabel));
    else
        _txtHeartRecvTime.SetText(
            YmoUtils::FormatTimeCounterMinuteSecond(std::max<int64_t>(currency.SecondsToNextHeart(), 0)));
    _txtNextHeart.SetActive(!IsHeartFull());
    _btnAdActive.SetActive(!IsHeartFull());
    // The gold button depends on the hearts too: it goes dark once the stack is full, however much
    // gold there is.
    UpdateUIGoldStatus();
}

void PopupBuyHeartCtrl::UpdateUIGoldStatus()
{
    _btnGoldActive.SetActive(!IsHeartFull() && CurrencyManager::Instance()->dataModel.gold >= _goldPrice);
}

void PopupBuyHeartCtrl::GetHeartByADs()
{
    if (IsBusy() || IsHeartFull())
        return;
    // The popup may be gone by the time the ad has been watched. The handle tells, and the heart
    // is then added directly, without a flight.
    ADsManager::Instance()->ShowRewarded(AdsPos::buy_heart, [self = Handle(this)] {
        DeviceManager::Instance()->PlaySound(AudioId::CardRegister);
        if (self)
            self->DropHeart(self->_btnAdActive.WorldPosition(), 1);
        else
            CurrencyManager::Instance()->ChangeHeart(1);
    });
}

// Gold is judged as the player presses, against the price that the button shows.
void PopupBuyHeartCtrl::RefillHeartByGold()
{
    if (IsBusy() || IsHeartFull())
        return;
    CurrencyManager& currency = *CurrencyManager::Instance();
    if (currency.dataModel.gold >= _goldPrice) {
        DeviceManager::Instance()->PlaySound(AudioId::CardRegister);
        currency.ChangeGold(-_goldPrice, CurrencyUsePos::refill_heart);
        // The price is the same however many hearts are missing: with 2 of 5 held, 3 fly.
        return DropHeart(_btnGoldActive.WorldPosition(), currency.GetHeartMaxStack() - currency.dataModel.heart);
    }

    // Not enough gold: at home the shop tab sells it, and every popup goes; in a level the gold shop opens, and
    // brings this offer back when it closes.
    _isClosing = true;
    if (GameUIHomeCtrl::Instance()->IsActive()) {
        GameUIHomeCtrl::Instance()->OpenTabShopGold();
        PopupController::Instance()->CloseAll();
        return;
    }
    // The callback is handed on to the reopened offer and not called here, so whoever opened the
    // first offer hears back only when the later one closes.
    OpenPopup<PopupShopGoldCtrl>([callback = _closeCallback] { OpenPopup<PopupBuyHeartCtrl>(callback); });
    popupCtrl.CloseScale();
}

void PopupBuyHeartCtrl::BuyLiveCoinPack()
{
    if (IsBusy())
        return;
    _liveCoinPack.BuyPackageWithCallback([this] {
        CurrencyManager& currency = *CurrencyManager::Instance();
        // Adds a whole stack to the hearts held; it does not merely fill up what is missing.
        currency.ChangeHeart(currency.GetHeartMaxStack());
        ClosePopup();
    });
}

// Each heart pays as it lands, also when the popup has gone meanwhile.
void PopupBuyHeartCtrl::DropHeart(Vec3 source, int32_t count)
{
    const RewardItemCfModel* look = GameManager::Instance()->configModel.GetRewardItemConfig(ItemType::Heart);
    const std::string icon = look ? look->icon : "heart";
    for (int32_t i = 0; i < count; ++i) {
        // Counted before the drop is launched, so that its landing finds it in the count.
        ++_heartDropCount;
        DropItemController::Instance()->DropItem(icon, source, _txtHeart.GetObject().WorldPosition(),
                                                 AudioId::HeartDrop, static_cast<float>(i) * HeartStagger,
                                                 [self = Handle(this)] {
                                                     // Paid before the popup is told, because
                                                     // OnHeartLanded tests for a full stack and this
                                                     // heart may be the one that fills it.
                                                     CurrencyManager::Instance()->ChangeHeart(1);
                                                     if (self)
                                                         self->OnHeartLanded();
                                                 });
    }
    UpdateUIHeartStatus();
    UpdateUIGoldStatus();
}

// Recovery may fill the stack while hearts still fly; the popup waits for the last of them, and closes once.
void PopupBuyHeartCtrl::OnHeartLanded()
{
    // Of three hearts, the first two leave the count at 2 and 1 and cannot close the popup. After
    // the third it closes only if the stack is full, so a single heart from an ad may leave it
    // open for more.
    --_heartDropCount;
    if (_heartDropCount == 0 && IsHeartFull())
        ClosePopup();
}

void PopupBuyHeartCtrl::ClosePopup()
{
    // Flying hearts hold the popup open, even against its close button. The flag lets the callback
    // and the closing animation start only once.
    if (_heartDropCount > 0 || _isClosing)
        return;
    _isClosing = true;
    // The member is emptied before the call, so the callback cannot be run again from it.
    if (const Action callback = std::exchange(_closeCallback, {}))
        callback();
    popupCtrl.CloseScale();
}

}
