/*
 * Shows one shop pack and carries out its taking. UpdateUIData lets the manager's counters decide
 * which of the two buttons is active, and BuyPack reads that choice back to go through an ad or
 * straight to BuyPackageCallback. Items are paid there, after the manager has counted the taking.
 */
#include "Features/EventSpin/EventShopPackItemUICtrl.h"

#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/GameManager.h"
#include "BaseGame/IaaIap/ADsManager.h"
#include "Engine/UI/Button.h"
#include "Features/EventSpin/EventSpinManager.h"

namespace YmoGames::Mivora::inline EventSpin {

namespace {

std::string LimitText(const EventShopPackCfModel& pack, int32_t left)
{
    const std::string_view chances = left > 1 ? "Chances" : "Chance";
    switch (pack.limitType) {
    case EventShopPackLimitType::None: return "Un_Limit";
    case EventShopPackLimitType::Day: return fmt::format("{} {}Left/Day", left, chances);
    case EventShopPackLimitType::Week: return fmt::format("{} {}Left/Week", left, chances);
    // Month and Forever packs share this text, for example "3 Chances Left".
    default: return fmt::format("{} {} Left", left, chances);
    }
}

}

void EventShopPackItemUICtrl::OnCreate()
{
    _btnBuyADs.Get<Button>()->onClick.Add(*this, [this] { BuyPack(); });
    _btnTake.Get<Button>()->onClick.Add(*this, [this] { BuyPack(); });
}

void EventShopPackItemUICtrl::UpdateUIData(const EventShopPackCfModel* config)
{
    if (config) {
        _config = *config;
        _btnBuyADs.name = fmt::format("btnBuyADs{}", _config.index);
        _btnTake.name = fmt::format("btnTake{}", _config.index);
        _objTag.SetActive(!_config.tag.empty());
        _txtTag.SetText(_config.tag);
        _listRwItemUI.Show(_config.listRwItems.size());
        for (size_t cell = 0; cell < _listRwItemUI.Size(); ++cell)
            _listRwItemUI[cell].SetData(_config.listRwItems[cell]);
    }

    const EventSpinManager& wheel = *EventSpinManager::Instance();
    // An unlimited pack may go below zero here: a limit of 0 after three takings gives -3. That
    // does no harm, as LimitText ignores the number for None and soldOut stays false.
    const int32_t left = wheel.ShopPackLeft(_config);
    const bool soldOut = wheel.IsShopPackSoldOut(_config);
    _txtLimit.SetText(LimitText(_config, left));
    _iconSoldOut.SetActive(soldOut);
    _btnBuyADs.SetActive(!soldOut && _config.sku == PackSku::eventspinad);
    // This reads the ad button's state, so it must follow the line that sets it. At most one
    // button is active, and a sold-out pack has neither, which makes BuyPack do nothing.
    _btnTake.SetActive(!soldOut && !_btnBuyADs.IsActiveSelf());
}

void EventShopPackItemUICtrl::BuyPack() const
{
    if (_btnBuyADs.IsActiveSelf())
        return ADsManager::Instance()->ShowRewarded(AdsPos::event_spin, [pack = _config] { BuyPackageCallback(pack); });
    if (_btnTake.IsActiveSelf())
        BuyPackageCallback(_config);
}

// The shop's listener shows the new takings in every cell.
void EventShopPackItemUICtrl::BuyPackageCallback(const EventShopPackCfModel& pack)
{
    DeviceManager::Instance()->PlaySound(AudioId::CardRegister);
    if (EventSpinManager::Instance()->BuyShopPack(pack.index))
        GameManager::Instance()->ClaimItem(pack.listRwItems, CurrencyUsePos::event_spin);
}

}
