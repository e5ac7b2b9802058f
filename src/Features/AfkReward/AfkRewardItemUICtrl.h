#pragma once

#include "BaseGame/Common/CellList.h"
#include "Features/AfkReward/AfkRewardCfModel.h"
#include "GameUI/Common/RewardItemUICtrl.h"

namespace YmoGames::Mivora::inline AfkReward {

// One step of the ladder: its treats, and an ad button while it is the next to take, a lock above, a tick below.
class AfkRewardItemUICtrl final : public Component {
public:
    using Component::Component;

    void Init(int32_t index);
    void UpdateUIData();
    void ClaimADsReward() const;

private:
    Object& _iconStarTarget = Bind("iconStarTarget");
    Object& _objLock = Bind("objLock");
    Object& _btnClaimADs = Bind("btnClaimADs");
    Object& _objDone = Bind("objDone");
    CellList<RewardItemUICtrl> _adsRwItemUI{Bind<RewardItemUICtrl>("rwStep")};
    int32_t _index = 0;
    AfkRewardItemCfModel _config;
};

}
