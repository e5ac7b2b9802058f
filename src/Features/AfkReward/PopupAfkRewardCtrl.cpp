/*
 * Opening fills the free cells and one ad step per config entry. From then on two manager
 * callbacks keep the popup current: the time one drives the countdown, the claim button and the
 * turn of the day, while the data one moves the ad slider. A claim goes through the manager first,
 * and items are granted only if it agrees.
 */
#include "Features/AfkReward/PopupAfkRewardCtrl.h"

#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/GameManager.h"
#include "Features/AfkReward/AfkRewardManager.h"

namespace YmoGames::Mivora::inline AfkReward {

void PopupAfkRewardCtrl::Open()
{
    AfkRewardManager& afk = *AfkRewardManager::Instance();
    const AfkRewardCfModel& config = afk.configModel;

    _afkRewardItem.Show(config.listAfkRewardItem.size());
    for (size_t cell = 0; cell < _afkRewardItem.Size(); ++cell)
        _afkRewardItem[cell].SetData(config.listAfkRewardItem[cell]);

    const auto steps = static_cast<int32_t>(config.listAfkRewardADsItem.size());
    _listADsRewardItem.Show(config.listAfkRewardADsItem.size());
    for (int32_t step = 0; step < steps; ++step)
        _listADsRewardItem[step].Init(step);
    // With five steps the range is 0 to 4, the index of the last one; the floor of 1 keeps the
    // range from being empty when there is one step or none.
    _sliderProgress.SetRange(0, static_cast<float>(std::max(steps - 1, 1)));

    afk.AddCallbackTime(*this, [this] { UpdateUITime(); });
    afk.AddCallbackAfkReward(*this, [this] { UpdateUIData(); });
    OnTap("btnClaimRw", [this] { ClaimAfkReward(); });
    OnTap("btnClose", [this] { popupCtrl.ClosePopup(); });
    popupCtrl.OpenScale();
}

void PopupAfkRewardCtrl::UpdateUIData()
{
    _sliderProgress.SetValue(static_cast<float>(AfkRewardManager::Instance()->dataModel.afkRewardADsIndex));
}

void PopupAfkRewardCtrl::UpdateUITime()
{
    const int64_t now = Now();
    const int64_t left = AfkRewardManager::Instance()->dataModel.afkRewardTime - now;
    _objAfkTimer.SetActive(left > 0);
    _txtAfkTimer.SetText(YmoUtils::FormatHeartTimeStatus(std::max<int64_t>(left, 0)));
    // Times are whole seconds, so this is the exact opposite of left > 0: either the countdown or
    // the button shows, never both.
    _btnClaimRw.SetActive(left < 1);

    // Worked out once and kept for the day; a field set back to 0 makes the next tick work it out
    // afresh.
    if (_adsRewardResetTime == 0) {
        const YmoUtils::LocalTime local = ToLocalTime(now);
        _adsRewardResetTime = now + (YmoUtils::GetEndOfDayLocal(local) - local).count();
    }
    const int64_t rest = _adsRewardResetTime - now;
    // A rest of 0 is still shown, so the day turns at -1.
    if (rest >= 0)
        return _txtRefreshTimer.UpdateTextLanguage(
            {"<color=green>" + YmoUtils::FormatTimeLeftShortest(rest) + "</color>"});

    // The day is over: the next second shows the new day's time, and the steps follow the ladder as it starts again.
    _adsRewardResetTime = 0;
    for (size_t step = 0; step < _listADsRewardItem.Size(); ++step)
        _listADsRewardItem[step].UpdateUIData();
}

void PopupAfkRewardCtrl::ClaimAfkReward()
{
    _btnClaimRw.SetActive(false);
    DeviceManager::Instance()->PlaySound(AudioId::CardRegister);
    if (AfkRewardManager::Instance()->ClaimAfkReward())
        GameManager::Instance()->ClaimItem(AfkRewardManager::Instance()->configModel.listAfkRewardItem,
                                           CurrencyUsePos::afk_reward);
}

}
