/*
 * Runs the offer of one kind of booster inside a level. Open stores the booster and its price,
 * fills in the texts, wires the buttons and registers two refreshes, one for gold changes and one
 * for the ad cooldown. The refreshes write their verdict into btnGoldActive and btnADsActive, and
 * the buy handlers read it back from there, so those two objects are state as well as pictures.
 * Both ways of paying end in ClaimItem, while too little gold leads to the gold shop.
 */
#include "Gameplay/Popup/PopupBuyBoosterCtrl.h"

#include "BaseGame/Common/Utililities/YmoUtils.h"
#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/GameManager.h"
#include "BaseGame/IaaIap/ADsManager.h"
#include "Engine/UI/Layout.h"
#include "Features/Currency/CurrencyManager.h"
#include "Features/Shop/PopupShopGoldCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/GameplayManager.h"

namespace YmoGames::Mivora::inline Gameplay {

namespace {

// Below 0, a limit is none.
bool IsBelow(int32_t count, int32_t limit)
{
    // With a limit of 3, a count of 2 passes and 3 does not; a limit of 0 lets nothing pass, and
    // -1 lets any count pass.
    return limit < 0 || count < limit;
}

}

void PopupBuyBoosterCtrl::Open(BoosterIndex index)
{
    // The handlers and both refreshes read _index, so it is set before they are registered.
    _index = index;
    txtName.textLanguageIndex = Offset(TextKey::GP_BoosterName_Time, index);
    txtName.UpdateTextLanguage();
    for (const BoosterIndex each : MembersOf<BoosterIndex>())
        Bind(fmt::format("imgIcon{}", NameOf(each))).SetActive(each == index);

    const GameplayCfModel& config = GameplayManager::Instance()->configModel;
    txtBtTimeValue.SetText(fmt::format("{}s", config.boosterTimeValue));
    txtBtTimeDescription.UpdateTextLanguage({std::to_string(config.boosterTimeValue)});

    // Widened before multiplying, so that the product is made in 64 bits: at 200 apiece the offer
    // costs 600. UpdateUIGoldStatus compares against this sum, so it must stand before that
    // callback is registered.
    _goldPrice = int64_t{NumbBooster} * config.GetBoosterPrice(index);
    txtGoldPrice.SetText(std::to_string(_goldPrice));
    txtNumbBooster.SetText(fmt::format("+{}", NumbBooster));

    OnTap("btnGold", [this] { BuyBooster(); });
    OnTap("btnADs", [this] { ADsBuyBooster(); });
    OnTap("btnClose", [this] { popupCtrl.CloseScale(); });

    CurrencyManager::Instance()->AddCallbackChangeGold(*this, [this] { UpdateUIGoldStatus(); });
    GameplayManager::Instance()->AddCallbackCappingTime(*this, [this] { UpdateBoosterStatus(); });
    RebuildLayout(menuBtnLayout);
    popupCtrl.OpenScale();
}

void PopupBuyBoosterCtrl::UpdateUIGoldStatus()
{
    btnGoldActive.SetActive(CurrencyManager::Instance()->dataModel.gold >= _goldPrice);
}

void PopupBuyBoosterCtrl::UpdateBoosterStatus()
{
    const GameplayManager& progress = *GameplayManager::Instance();
    const GameplayCfModel& config = progress.configModel;
    if (_index == BoosterIndex::Area && config.adsCappingBoosterArea > 0) {
        // With a stored time of 1000 and a cooldown of 60, 30 is left at 1030. At 1060 nothing is
        // left but the pill still shows, and from 1061 on the ad is open again.
        const int64_t left = progress.dataModel.boosterAreaADsCappingTime + config.adsCappingBoosterArea - Now();
        objADsCapping.SetActive(left >= 0);
        if (left >= 0)
            txtADsCapping.SetText(YmoUtils::FormatTimeLeftShortest(left));
        btnADsActive.SetActive(left < 0);
        return;
    }

    // Both counts must be below their limits: with 2 allowed per level and 5 per day, the second
    // ad in a level hides the button though the day has room.
    const int32_t inLevel = GameplayController::Instance()->GetNumbBoosterUseADs(_index);
    const int32_t today = progress.GetADsBoosterUsed(_index);
    btnADs.SetActive(IsBelow(inLevel, config.GetADsLimitBooster(_index))
                     && IsBelow(today, config.GetADsLimitBooster1Day(_index)));
    objADsCapping.SetActive(false);
    btnADsActive.SetActive(true);
    RebuildLayout(menuBtnLayout);
}

void PopupBuyBoosterCtrl::BuyBooster()
{
    if (!btnGoldActive.IsActiveSelf()) {
        // The gold shop brings this offer back when it closes, unless the player has come by the booster meanwhile.
        OpenPopup<PopupShopGoldCtrl>([index = _index] {
            if (CurrencyManager::Instance()->GetNumbBooster(index) <= 0)
                OpenPopup<PopupBuyBoosterCtrl>(index);
        });
        popupCtrl.CloseScale();
        return;
    }

    DeviceManager::Instance()->PlaySound(AudioId::CardRegister);
    // The price is booked as a negative change, under a position that depends on the booster.
    CurrencyManager::Instance()->ChangeGold(-_goldPrice, Offset(CurrencyUsePos::booster_time, _index));
    GameManager::Instance()->ClaimItem({{Offset(ItemType::BoosterTime, _index), NumbBooster}},
                                       CurrencyUsePos::coin_ingame);
    popupCtrl.CloseScale();
}

void PopupBuyBoosterCtrl::ADsBuyBooster()
{
    if (!btnADsActive.IsActiveSelf())
        return;

    // The reward may come when this popup has gone; it carries what it pays.
    ADsManager::Instance()->ShowRewarded(Offset(AdsPos::booster_time, _index), [index = _index, self = Handle(this)] {
        DeviceManager::Instance()->PlaySound(AudioId::CardRegister);
        GameplayController::Instance()->ChangeNumbBoosterUseADs(index, 1);
        // Whichever booster the ad was for, the Area booster's ad rests from now on.
        GameplayManager::Instance()->SaveBoosterAreaCappingTime();
        GameManager::Instance()->ClaimItem({{Offset(ItemType::BoosterTime, index), 1}}, CurrencyUsePos::ads_ingame);
        if (self)
            self->popupCtrl.CloseScale();
    });
}

}
