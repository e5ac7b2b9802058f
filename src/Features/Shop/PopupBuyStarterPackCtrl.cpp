/*
 * Fills the starter offer from the catalogue, keeps its countdown fresh through ShopManager's
 * timer callbacks, and either takes the pack or declines it. Declining goes on with the start
 * chain if the popup was opened from it.
 */
#include "Features/Shop/PopupBuyStarterPackCtrl.h"

#include "BaseGame/Common/Utililities/YmoUtils.h"
#include "Engine/UI/Layout.h"
#include "Features/Shop/PackCells.h"
#include "Features/Shop/ShopManager.h"
#include "GameUI/GameUIController.h"

namespace YmoGames::Mivora::inline Shop {

void PopupBuyStarterPackCtrl::Open(bool openFromStart)
{
    _openFromStart = openFromStart;
    ShopManager& shop = *ShopManager::Instance();
    _packConfig = shop.configModel.GetPackConfig(PackSku::starterpack3);
    // Without a catalogue entry the popup still opens, with no reward cells and no discount tag.
    const RewardList items = _packConfig ? _packConfig->listRewardItem : RewardList{};
    _txtDiscount.SetText(_packConfig ? _packConfig->discount : "");
    _objDiscount.SetActive(_packConfig && !_packConfig->discount.empty());
    _listRwItem.Show(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        _listRwItem[i].SetData(items[i]);
    // Comes after the cells and the discount tag are shown or hidden, as the layout depends on
    // which are active.
    RebuildLayout(GetObject());

    shop.AddCallbackTimerPack(*this, [this] { UpdateTimeLeft(); });
    OnTap("btnBuy", [this] { BuyPackage(); });
    OnTap("btnClose", [this] { ClosePopup(); });
    popupCtrl.OpenScale();
}

void PopupBuyStarterPackCtrl::UpdateTimeLeft()
{
    const int64_t left = _packConfig ? ShopManager::Instance()->TimeLeftOf(*_packConfig) : 0;
    // With an existTime of 3600, the offer-ends label still shows 3599 seconds after createdTime,
    // when left is 1; a second later left is 0 and the last-chance label takes over.
    _txtTimeLeft.textLanguageIndex = left >= 1 ? TextKey::HS_TagOfferEndInLabel : TextKey::HS_TagLastChanceLabel;
    _txtTimeLeft.UpdateTextLanguage(
        {fmt::format("<color=green>{}</color>", YmoUtils::FormatTimeDayHourOrHourMinuteOrMinuteSecond(left))});
}

// The start chain does not go on after a taking.
void PopupBuyStarterPackCtrl::BuyPackage()
{
    TakeShopPack(_packConfig);
    popupCtrl.CloseScale();
}

void PopupBuyStarterPackCtrl::ClosePopup()
{
    popupCtrl.CloseScale();
    if (_openFromStart)
        GameUIController::Instance()->OpenPopupStartGame();
}

}
