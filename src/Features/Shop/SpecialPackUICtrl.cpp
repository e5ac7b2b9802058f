/*
 * Shows one special pack and lets it be taken only while highlighted. InitUIData fills the rewards
 * and keeps the pack, UpdateUIData picks the button or the done mask from the shop's saved status,
 * and SetHighLight switches the active looks. Both ways of taking, at once or after an ad, end in
 * TakeSpecialPack.
 */
#include "Features/Shop/SpecialPackUICtrl.h"

#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/GameManager.h"
#include "BaseGame/IaaIap/ADsManager.h"
#include "Engine/UI/Layout.h"
#include "Features/Shop/PackCells.h"
#include "Features/Shop/ShopManager.h"

namespace YmoGames::Mivora::inline Shop {

namespace {

// Takes the pack and grants it, once a cycle. It carries its own copy of the pack, since an ad may end after the
// popup has gone.
void TakeSpecialPack(const ShopPackCfModel& pack)
{
    // The shop's answer gates the grant: when it refuses, there is neither sound nor reward.
    if (!ShopManager::Instance()->BuySpecialPack(pack.index))
        return;
    DeviceManager::Instance()->PlaySound(AudioId::CardRegister);
    GameManager::Instance()->ClaimItem(pack.listRewardItem, CurrencyUsePos::in_app_purchase);
}

}

void SpecialPackUICtrl::OnCreate()
{
    OnPackTap(*this, Bind<Button>("btnFree"), [this] { BuyFreePackage(); });
    OnPackTap(*this, Bind<Button>("btnBuy"), [this] { BuyFreePackage(); });
    OnPackTap(*this, Bind<Button>("btnBuyAd"), [this] { BuyADPackage(); });
}

// One or two items get a frame each; three or more share one around the list.
void SpecialPackUICtrl::InitUIData(const ShopPackCfModel& pack)
{
    // Only the address is kept, so the config must outlive this cell's use of it.
    _packConfig = &pack;
    const RewardList& items = pack.listRewardItem;
    _listRwItemUI.Show(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        _listRwItemUI[i].SetData(items[i]);
        // With 2 items each gets "card-cream" and the shared frame is hidden; with 3 each gets
        // "well" and the shared frame shows.
        if (Image* frame = _listRwItemUI[i].GetObject().Get<Image>())
            frame->SetPicture(items.size() < 3 ? "card-cream" : "well");
    }
    _listRwItemUIFrame.SetActive(items.size() > 2);
    RebuildLayout(_listRwItemUILayout);
}

void SpecialPackUICtrl::UpdateUIData()
{
    if (!_packConfig)
        return;
    const std::vector<bool>& taken = ShopManager::Instance()->dataModel.listSpecialPackStatus;
    // The pack's index is its place in the status list, so the list must be longer than that
    // index.
    const bool isDone = taken[_packConfig->index];
    _maskDone.SetActive(isDone);
    _btnFree.SetActive(!isDone && _packConfig->sku == PackSku::SpecialPackFree);
    _btnBuyAd.SetActive(!isDone && _packConfig->sku == PackSku::SpecialPackAd);
    // This relies on the order of PackSku: whatever sorts after SpecialPackAd gets the plain buy
    // button.
    _btnBuy.SetActive(!isDone && _packConfig->sku > PackSku::SpecialPackAd);
    _objWaiting.SetActive(!isDone && !_isHighlighted);
}

void SpecialPackUICtrl::SetHighLight(bool on)
{
    _isHighlighted = on;
    for (Object* look : {&_maskHLight, &_btnFreeActive, &_btnBuyAdActive, &_btnBuyActive})
        look->SetActive(on);
    // The done mask stands in for the status here. UpdateUIData sets the same object from the same
    // two conditions, so the two may be called in either order.
    _objWaiting.SetActive(!on && !_maskDone.IsActiveSelf());
}

void SpecialPackUICtrl::BuyFreePackage()
{
    if (_isHighlighted && _packConfig)
        TakeSpecialPack(*_packConfig);
}

void SpecialPackUICtrl::BuyADPackage()
{
    if (!_isHighlighted || !_packConfig)
        return;
    ADsManager::Instance()->ShowRewarded(AdsPos::special_pack, [pack = *_packConfig] { TakeSpecialPack(pack); });
}

}
