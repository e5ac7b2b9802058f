#pragma once

#include "BaseGame/Common/CellList.h"
#include "BaseGame/Common/Popup.h"
#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"
#include "Engine/UI/Slider.h"
#include "Features/AfkReward/AfkRewardItemUICtrl.h"

namespace YmoGames::Mivora::inline AfkReward {

// The interval treats: the free one with its countdown, and the day's ladder of treats for ads.
class PopupAfkRewardCtrl final : public Popup {
public:
    using Popup::Popup;

    void Open();
    void ClaimAfkReward();

private:
    void UpdateUIData();
    void UpdateUITime();

    CellList<RewardItemUICtrl> _afkRewardItem{Bind<RewardItemUICtrl>("rwFree")};
    Object& _objAfkTimer = Bind("objAfkTimer");
    Text& _txtAfkTimer = Bind<Text>("txtAfkTimer");
    Object& _btnClaimRw = Bind("btnClaimRw");
    LocalizationTextItemUICtrl& _txtRefreshTimer = Bind<LocalizationTextItemUICtrl>("txtRefreshTimer");
    Slider& _sliderProgress = Bind<Slider>("sliderProgress");
    CellList<AfkRewardItemUICtrl> _listADsRewardItem{Bind<AfkRewardItemUICtrl>("step")};
    // The end of the local day, when the ladder starts again; 0 until it is worked out.
    int64_t _adsRewardResetTime = 0;
};

}
