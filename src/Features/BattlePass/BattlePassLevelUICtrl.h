#pragma once

#include "Engine/UI/Button.h"
#include "Features/BattlePass/BattlePassCfModel.h"
#include "GameUI/Common/RewardItemUICtrl.h"

namespace YmoGames::Mivora::inline BattlePass {

// One step of the pass: its number on the track, its free reward on the left and the pass's on the right, each with
// a marker while it waits to be claimed and a tick once it has been.
class BattlePassLevelUICtrl final : public Component {
public:
    using Component::Component;

    void InitUIData(int32_t level);
    void UpdateUIData();

    int32_t Level() const { return _levelConfig.level; }

private:
    void OnCreate() override;
    void ClaimFreeReward();
    void ClaimPassReward();

    Text& _txtLevel = Bind<Text>("txtLevel");
    Object& _objLevelActive = Bind("objLevelActive");
    Button& _btnFreeRw = Bind<Button>("btnFreeRw");
    Button& _btnPassRw = Bind<Button>("btnPassRw");
    RewardItemUICtrl& _freeRwItem = Bind<RewardItemUICtrl>("freeRwItem");
    RewardItemUICtrl& _passRwItem = Bind<RewardItemUICtrl>("passRwItem");
    Object& _notifyFreeRw = Bind("notifyFreeRw");
    Object& _notifyPassRw = Bind("notifyPassRw");
    Object& _maskFreeRwClaimed = Bind("maskFreeRwClaimed");
    Object& _maskPassRwClaimed = Bind("maskPassRwClaimed");
    Object& _lockPassRw = Bind("lockPassRw");
    BattlePassLevelCfModel _levelConfig;
};

}
