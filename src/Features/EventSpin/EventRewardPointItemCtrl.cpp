/*
 * Shows one milestone and turns a tap into either a claim or a preview. UpdateUIData derives both
 * icons from the manager's record, and ClaimReward then uses the notify icon as its claimable
 * flag, so a cell must be refreshed after the points change before a tap can claim.
 */
#include "Features/EventSpin/EventRewardPointItemCtrl.h"

#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/GameManager.h"
#include "Engine/UI/Button.h"
#include "Features/EventSpin/EventSpinManager.h"
#include "GameUI/PopupController.h"

namespace YmoGames::Mivora::inline EventSpin {

void EventRewardPointItemCtrl::OnCreate()
{
    GetObject().Get<Button>()->onClick.Add(*this, [this] { ClaimReward(); });
}

void EventRewardPointItemCtrl::UpdateUIData(const EventRewardByPointCfModel* config)
{
    if (config) {
        _config = *config;
        GetObject().name = fmt::format("milestone{}", _config.index);
        _txtPoint.SetText(fmt::format("{}", _config.point));
        // The cell shows the first of what it pays; a tap shows the whole.
        _rwItem.SetVisible(!_config.listRwItems.empty());
        if (!_config.listRwItems.empty())
            _rwItem.SetData(_config.listRwItems.front());
    }

    const EventSpinManager& wheel = *EventSpinManager::Instance();
    _iconClaimed.SetActive(wheel.IsRewardByPointClaimed(_config));
    _iconNotify.SetActive(wheel.IsRewardByPointClaimable(_config));
}

void EventRewardPointItemCtrl::ClaimReward()
{
    if (!_iconNotify.IsActiveSelf())
        return PopupController::Instance()->OpenPopupRewardInfo(_config.listRwItems, GetObject().WorldPosition(),
                                                                AnchorPos::Center);
    DeviceManager::Instance()->PlaySound(AudioId::CardRegister);
    // The icon may be older than the record, so the manager tests the claim again and marks it
    // before anything is paid. A second tap gets false and pays nothing.
    if (EventSpinManager::Instance()->ClaimRewardByPoint(_config.index))
        GameManager::Instance()->ClaimItem(_config.listRwItems, CurrencyUsePos::event_spin);
    UpdateUIData();
}

}
