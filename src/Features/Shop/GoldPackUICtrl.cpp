/*
 * Shows one gold pack and passes its purchase to ShopManager. InitUIPack looks the pack up and has
 * to run first, since UpdateUIPack and BuyPackage work on the pack it found; without one the cell
 * hides and a tap does nothing.
 */
#include "Features/Shop/GoldPackUICtrl.h"

#include "BaseGame/Device/DeviceManager.h"
#include "Engine/UI/Layout.h"
#include "Features/Shop/PackCells.h"
#include "Features/Shop/ShopManager.h"

namespace YmoGames::Mivora::inline Shop {

void GoldPackUICtrl::OnCreate()
{
    OnPackTap(*this, Bind<Button>("btnBuy"), [this] { BuyPackage(); });
}

void GoldPackUICtrl::InitUIPack()
{
    const std::vector<GoldPackCfModel>& packs = ShopManager::Instance()->configModel.listGoldPack;
    // Points into the manager's own list, so the lookup has to be repeated if that list is
    // refilled.
    _packConfig = index >= 0 && static_cast<size_t>(index) < packs.size() ? &packs[index] : nullptr;
    if (!_packConfig)
        return SetVisible(false);
    _txtReward.SetText(std::to_string(_packConfig->reward));
    _txtBonus.SetText(fmt::format("1st +{}", _packConfig->bonus));
    RebuildLayout(GetObject());
}

void GoldPackUICtrl::UpdateUIPack()
{
    if (!_packConfig)
        return SetVisible(false);
    const std::vector<int32_t>& takings = ShopManager::Instance()->dataModel.listGoldPackStatus;
    _objBonus.SetActive(_packConfig->bonus > 0 && takings[_packConfig->index] == 0);
}

void GoldPackUICtrl::BuyPackage()
{
    if (!_packConfig)
        return;
    DeviceManager::Instance()->PlaySound(AudioId::CardRegister);
    ShopManager::Instance()->BuyGoldPack(_packConfig->index);
}

}
