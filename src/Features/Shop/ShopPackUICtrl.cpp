/*
 * Fills one shop cell from the config that InitUIPack looks up by sku. The other calls read that
 * kept pointer, so InitUIPack has to run before them. UpdateUIPack then decides whether the cell
 * shows, and for a timed pack a callback from the shop re-checks the offer and rewrites the
 * countdown until OnDestroy removes it.
 */
#include "Features/Shop/ShopPackUICtrl.h"

#include "BaseGame/Common/LocalClock.h"
#include "BaseGame/Common/Utililities/YmoUtils.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Layout.h"
#include "Features/Shop/PackCells.h"
#include "Features/Shop/ShopManager.h"

namespace YmoGames::Mivora::inline Shop {

void ShopPackUICtrl::OnCreate()
{
    // Without an rwItem the list stays empty, and InitUIPack skips the rewards.
    if (_firstRwItem)
        _listRwItem.emplace(*_firstRwItem);
    if (auto* button = BindOptional<Button>("btnBuy"))
        OnPackTap(*this, *button, [this] { onBuy ? onBuy() : BuyPackage(); });
}

void ShopPackUICtrl::OnDestroy()
{
    if (ShopManager* shop = ShopManager::Instance())
        shop->RemoveCallbackTimerPack(_callbackUpdateTimeIndex);
}

void ShopPackUICtrl::InitUIPack()
{
    _packConfig = ShopManager::Instance()->configModel.GetPackConfig(sku);
    if (!_packConfig)
        return SetVisible(false);

    if (_txtDiscount)
        _txtDiscount->SetText(_packConfig->discount);
    if (_objDiscount)
        _objDiscount->SetActive(!_packConfig->discount.empty());
    if (_listRwItem) {
        const RewardList& items = _packConfig->listRewardItem;
        _listRwItem->Show(items.size());
        for (size_t i = 0; i < items.size(); ++i)
            (*_listRwItem)[i].SetData(items[i]);
    }
    if (_objTime)
        _objTime->SetActive(_packConfig->existTime > 0);
    // The index is -1 until a callback is registered, so calling InitUIPack again does not add a
    // second one.
    if (_packConfig->existTime > 0 && _callbackUpdateTimeIndex < 0)
        _callbackUpdateTimeIndex = ShopManager::Instance()->AddCallbackTimerPack(*this, [this] { UpdateTimeLeft(); });
    RebuildLayout(GetObject());
}

void ShopPackUICtrl::UpdateUIPack()
{
    SetVisible(_packConfig && ShopManager::Instance()->IsPackOnOffer(*_packConfig));
    if (_callbackUpdateTimeIndex >= 0)
        UpdateTimeLeft();
}

// A timed pack goes when its time does, whether or not the cell shows a countdown.
void ShopPackUICtrl::UpdateTimeLeft()
{
    // A hidden cell is left alone: a tick can hide a pack but not bring it back, which is left to
    // UpdateUIPack.
    if (!_packConfig || !GetObject().IsActiveSelf())
        return;
    const ShopManager& shop = *ShopManager::Instance();
    if (!shop.IsPackOnOffer(*_packConfig))
        return SetVisible(false);
    if (_txtTime) {
        const int64_t left = shop.TimeLeftOf(*_packConfig);
        _txtTime->UpdateTextLanguage(
            {fmt::format("<color=green>{}</color>", YmoUtils::FormatTimeDayHourOrHourMinuteOrMinuteSecond(left))});
    }
}

bool ShopPackUICtrl::BuyPackageWithCallback(const Action& callback)
{
    // The callback runs after the pack is taken, so it may rely on that.
    if (!TakeShopPack(_packConfig))
        return false;
    if (callback)
        callback();
    return true;
}

}
