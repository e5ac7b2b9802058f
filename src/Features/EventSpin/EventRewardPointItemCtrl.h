#pragma once

#include "Features/EventSpin/EventSpinCfModel.h"
#include "GameUI/Common/RewardItemUICtrl.h"

namespace YmoGames::Mivora::inline EventSpin {

// A milestone of the point track. A tap claims it once the points are there, and otherwise shows what it pays.
class EventRewardPointItemCtrl final : public Component {
public:
    using Component::Component;

    // With a milestone the cell shows that one from now on; without, it shows its state anew.
    void UpdateUIData(const EventRewardByPointCfModel* config = nullptr);
    void ClaimReward();

    const EventRewardByPointCfModel& Config() const { return _config; }
    bool IsClaimed() const { return _iconClaimed.IsActiveSelf(); }

private:
    void OnCreate() override;

    RewardItemUICtrl& _rwItem = Bind<RewardItemUICtrl>("rwItem");
    Text& _txtPoint = Bind<Text>("txtPoint");
    Object& _iconClaimed = Bind("iconClaimed");
    Object& _iconNotify = Bind("iconNotify");
    EventRewardByPointCfModel _config;
};

}
