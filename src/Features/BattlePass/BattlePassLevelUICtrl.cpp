/*
 * Draws one step of the pass from the manager's record and turns taps into claims. InitUIData
 * binds the row to a step, and UpdateUIData may then run as often as the record changes. The claim
 * markers double as state: a tap claims while its marker is lit and otherwise shows what a bundle
 * holds. The manager decides whether a claim counts, and the reward is granted only after that.
 */
#include "Features/BattlePass/BattlePassLevelUICtrl.h"

#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/GameManager.h"
#include "Features/BattlePass/BattlePassManager.h"
#include "GameUI/PopupController.h"

namespace YmoGames::Mivora::inline BattlePass {

namespace {

// A single item shows itself; a bundle keeps the cell's own picture, and a tap lists what is in it.
void ShowReward(RewardItemUICtrl& cell, const RewardList& rewards)
{
    Object& value = *cell.GetObject().Find("txtValue");
    value.SetActive(rewards.size() == 1);
    // An empty list hides the value and leaves the cell's data as it was, just as a bundle does.
    if (rewards.size() == 1)
        cell.SetData(rewards.front());
}

// The popup may be gone by the time the reward is asked for, but the step's rewards are its own copy.
void Claim(bool claimed, const RewardList& rewards, CurrencyUsePos pos)
{
    if (!claimed)
        return;
    DeviceManager::Instance()->PlaySound(AudioId::CardRegister);
    GameManager::Instance()->ClaimItem(rewards, pos);
}

void ShowBundle(const RewardItemUICtrl& cell, const RewardList& rewards)
{
    if (rewards.size() > 1)
        PopupController::Instance()->OpenPopupRewardInfo(rewards, cell.GetObject().WorldPosition(), AnchorPos::Center);
}

}

void BattlePassLevelUICtrl::OnCreate()
{
    _btnFreeRw.onClick.Add(*this, [this] { ClaimFreeReward(); });
    _btnPassRw.onClick.Add(*this, [this] { ClaimPassReward(); });
}

// Has to run before UpdateUIData, which finds its flags by the level copied here.
void BattlePassLevelUICtrl::InitUIData(int32_t level)
{
    _levelConfig = BattlePassManager::Instance()->configModel.listLevel[level];
    GetObject().name = fmt::format("level{}", level);
    _btnFreeRw.GetObject().name = fmt::format("btnFreeRw{}", level);
    _btnPassRw.GetObject().name = fmt::format("btnPassRw{}", level);
    _txtLevel.SetText(std::to_string(_levelConfig.level + 1));
    ShowReward(_freeRwItem, _levelConfig.listFreeReward);
    ShowReward(_passRwItem, _levelConfig.listPassReward);
    UpdateUIData();
}

void BattlePassLevelUICtrl::UpdateUIData()
{
    const BattlePassDbModel& data = BattlePassManager::Instance()->dataModel;
    const int32_t level = _levelConfig.level;
    const bool completed = level < data.levelCompleted;
    // Reading by step relies on both flag lists being as long as the config's list, which the
    // manager ensures in StartSeason and Repair.
    const bool freeClaimed = data.listFreeReward[level];
    const bool passClaimed = data.listPassReward[level];
    // The step under way lights up too: with levelCompleted at 3, steps 0 to 3 are active but only
    // 0 to 2 can be claimed.
    _objLevelActive.SetActive(data.levelCompleted >= level);
    _maskFreeRwClaimed.SetActive(freeClaimed);
    _maskPassRwClaimed.SetActive(passClaimed);
    _notifyFreeRw.SetActive(completed && !freeClaimed);
    _lockPassRw.SetActive(!data.passActive);
    _notifyPassRw.SetActive(data.passActive && completed && !passClaimed);
}

void BattlePassLevelUICtrl::ClaimFreeReward()
{
    if (!_notifyFreeRw.IsActiveSelf())
        return ShowBundle(_freeRwItem, _levelConfig.listFreeReward);
    Claim(BattlePassManager::Instance()->ClaimFreeReward(_levelConfig.level), _levelConfig.listFreeReward,
          CurrencyUsePos::battle_pass_free);
}

void BattlePassLevelUICtrl::ClaimPassReward()
{
    if (!_notifyPassRw.IsActiveSelf())
        return ShowBundle(_passRwItem, _levelConfig.listPassReward);
    Claim(BattlePassManager::Instance()->ClaimPassReward(_levelConfig.level), _levelConfig.listPassReward,
          CurrencyUsePos::battle_pass_paid);
}

}
