/*
 * Runs the offer of one kind of pre-booster, at home as well as in a level. Open keeps the
 * booster, its single price and the caller's callback, then sets up texts, buttons and the gold
 * refresh. A purchase or a rewarded ad adds the stock, picks the pre-booster and leaves through
 * ClosePopup, which runs the callback. Without enough gold, GoToGold takes over and closes the
 * popup without going through ClosePopup.
 */
#include "Gameplay/Popup/PopupBuyBoosterPreCtrl.h"

#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/GameManager.h"
#include "BaseGame/IaaIap/ADsManager.h"
#include "Engine/UI/Layout.h"
#include "Features/Challenge/PopupChallengeCtrl.h"
#include "Features/Currency/CurrencyManager.h"
#include "Features/Shop/PopupShopGoldCtrl.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/HomeUI/GameUIHomeCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/GameplayManager.h"
#include "Gameplay/Popup/BoosterPreChoice.h"

namespace YmoGames::Mivora::inline Gameplay {

void PopupBuyBoosterPreCtrl::Open(BoosterPreIndex index, Action callback)
{
    _closeCallback = std::move(callback);
    _index = index;
    // The text is found by offset from the X2Ticket entry, so the names must stand in the order of
    // BoosterPreIndex; the gold and ad positions and the item type below are found the same way.
    txtName.textLanguageIndex = Offset(TextKey::GP_BoosterPreName_X2Ticket, index);
    txtName.UpdateTextLanguage();
    for (const BoosterPreIndex each : MembersOf<BoosterPreIndex>())
        Bind(fmt::format("imgIcon{}", NameOf(each))).SetActive(each == index);

    const GameplayCfModel& config = GameplayManager::Instance()->configModel;
    txtBtTimeValue.UpdateTextLanguage({fmt::format("<color=green>{}s</color>", config.boosterPreTimeValue)});
    txtBtJumpValue.UpdateTextLanguage({fmt::format("<color=green>{}</color>", config.boosterPreJumpValue)});

    // PriceOf reads this field, so it is set before the two labels and before the gold refresh is
    // registered.
    _goldPrice = config.GetBoosterPrePrice(index);
    txtGoldPriceX1.SetText(std::to_string(PriceOf(1)));
    txtGoldPriceX3.SetText(std::to_string(PriceOf(3)));

    OnTap("btnGoldX1", [this] { BuyBooster(1); });
    OnTap("btnGoldX3", [this] { BuyBooster(3); });
    OnTap("btnADs", [this] { ADsBuyBooster(); });
    OnTap("btnClose", [this] { ClosePopup(); });

    CurrencyManager::Instance()->AddCallbackChangeGold(*this, [this] { UpdateUIGoldStatus(); });
    UpdateBtnStatus();
    popupCtrl.OpenScale();
}

int64_t PopupBuyBoosterPreCtrl::PriceOf(int32_t value) const
{
    // With a price of 100 and a discount of 50, three cost 250. Any value other than 3 gets the
    // price of one, so callers pass only 1 or 3. The widening keeps the tripled price from
    // overflowing 32 bits.
    return value == 3 ? 3 * int64_t{_goldPrice} - GameplayManager::Instance()->configModel.boosterPreX3Discount
                      : _goldPrice;
}

void PopupBuyBoosterPreCtrl::UpdateUIGoldStatus()
{
    // Each offer is judged by itself: at those prices of 100 and 250, a player with 120 gold can
    // pay for one but not for three.
    const int64_t gold = CurrencyManager::Instance()->dataModel.gold;
    btnGoldX1Active.SetActive(gold >= PriceOf(1));
    btnGoldX3Active.SetActive(gold >= PriceOf(3));
}

void PopupBuyBoosterPreCtrl::UpdateBtnStatus()
{
    const int32_t limit = GameplayManager::Instance()->configModel.GetADsLimitBoosterPre(_index);
    const int32_t used = GameplayManager::Instance()->GetADsBoosterPreUsed(_index);
    // With a limit of 3 and one ad used, the button shows and the label says 2. With all 3 used
    // the button goes, and a limit of 0 hides it from the start.
    btnADs.SetActive(used < limit || limit < 0);
    if (limit < 0) {
        txtADsLimit.textLanguageIndex = TextKey::UI_ADsFreeLabel;
        txtADsLimit.UpdateTextLanguage();
    } else {
        txtADsLimit.textLanguageIndex = TextKey::UI_ADsFreeXLabel;
        txtADsLimit.UpdateTextLanguage({std::to_string(limit - used)});
    }
    // The offer of three takes the ad's place.
    btnGoldX3.SetActive(!btnADs.IsActiveSelf());
    // Comes last, since the layout has to see which of the two buttons ended up active.
    RebuildLayout(menuBtnLayout);
}

void PopupBuyBoosterPreCtrl::BuyBooster(int32_t value)
{
    // The active objects set by UpdateUIGoldStatus decide here, so that refresh must have run for
    // the current price.
    const bool canPay = value == 3 ? btnGoldX3Active.IsActiveSelf() : btnGoldX1Active.IsActiveSelf();
    if (!canPay)
        return GoToGold();

    DeviceManager::Instance()->PlaySound(AudioId::CardRegister);
    CurrencyManager::Instance()->ChangeGold(-PriceOf(value), Offset(CurrencyUsePos::booster_pre_x2_ticket, _index));
    GameManager::Instance()->ClaimItem({{Offset(ItemType::BoosterPreX2Ticket, _index), value}},
                                       CurrencyUsePos::coin_ingame);
    SetBoosterPrePicked(_index, true);
    ClosePopup();
}

// At home the shop tab sells gold; in a level the gold shop does. Its close action carries only what it needs, since
// this popup has gone by then: with the pre-booster still out of stock the offer comes back, else it is picked.
void PopupBuyBoosterPreCtrl::GoToGold()
{
    if (GameUIGameplayCtrl::Instance()->IsActive()) {
        OpenPopup<PopupShopGoldCtrl>([index = _index, callback = _closeCallback] {
            if (CurrencyManager::Instance()->GetNumbBoosterPre(index) <= 0)
                return static_cast<void>(OpenPopup<PopupBuyBoosterPreCtrl>(index, callback));
            SetBoosterPrePicked(index, true);
            if (callback)
                callback();
        });
        popupCtrl.CloseScale();
        return;
    }
    // No callback runs on this way out: the player leaves for the shop tab, and nothing brings the
    // offer back.
    GameUIHomeCtrl::Instance()->OpenTabShopGold();
    if (PopupChallengeCtrl* challenges = PopupChallengeCtrl::Instance())
        challenges->ClosePopup();
    popupCtrl.CloseScale();
}

void PopupBuyBoosterPreCtrl::ADsBuyBooster()
{
    // The reward may come when this popup has gone; it carries what it pays.
    ADsManager::Instance()->ShowRewarded(
        Offset(AdsPos::booster_pre_x2_ticket, _index), [index = _index, self = Handle(this)] {
            DeviceManager::Instance()->PlaySound(AudioId::CardRegister);
            GameManager::Instance()->ClaimItem({{Offset(ItemType::BoosterPreX2Ticket, index), 1}},
                                               CurrencyUsePos::ads_ingame);
            SetBoosterPrePicked(index, true);
            // The ad is counted when its reward arrives, so one that brings no reward uses up none
            // of the limit.
            GameplayManager::Instance()->ChangeADsBoosterPreUsed(index, 1);
            if (self)
                self->ClosePopup();
        });
}

void PopupBuyBoosterPreCtrl::ClosePopup()
{
    // While the popup is busy with an action the call does nothing, which keeps a second tap from
    // running the callback again.
    if (popupCtrl.OnAction())
        return;
    if (_closeCallback)
        _closeCallback();
    popupCtrl.CloseScale();
}

}
