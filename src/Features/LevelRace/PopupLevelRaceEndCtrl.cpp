/*
 * Shows the result of a race and settles it on the way out. Open decides once whether the place
 * pays, and the visibility of the winning part then carries that decision to ClosePopup through
 * IsWin. All three buttons lead to ClosePopup, which claims, finishes the race and opens the
 * new-race popup.
 */
#include "Features/LevelRace/PopupLevelRaceEndCtrl.h"

#include "BaseGame/Device/DeviceManager.h"
#include "Engine/UI/Layout.h"
#include "Features/LevelRace/LevelRaceManager.h"
#include "Features/LevelRace/PopupLevelRaceNewCtrl.h"
#include "GameUI/PopupController.h"

namespace YmoGames::Mivora::inline LevelRace {

void PopupLevelRaceEndCtrl::Open(int32_t userRank)
{
    const LevelRaceManager& race = *LevelRaceManager::Instance();
    _userRank = userRank;
    const bool finished = race.IsFinishedInFull();
    _iconRank.SetActive(finished);
    _iconLose.SetActive(!finished);
    // With a rank of -1 no icon matches, because cmp_equal compares the signed rank with the
    // unsigned place by value.
    for (size_t place = 0; place < _listRankIcon.size(); ++place)
        _listRankIcon[place]->SetActive(std::cmp_equal(place, userRank));

    // A good place is not enough: a race that was not won in full gives no reward, whatever the
    // rank.
    const LevelRaceWinRewardCfModel* reward = finished ? race.configModel.RewardOf(userRank) : nullptr;
    _listRwItem = reward ? reward->ListRwItem() : RewardList();
    const bool isWin = !_listRwItem.empty();
    _objRwWin.SetActive(isWin);
    _objRwLose.SetActive(!isWin);
    _btnClaim.SetActive(isWin);
    _btnContinue.SetActive(!isWin);
    _listRwItemUI.Show(std::max<size_t>(_listRwItem.size(), 1));
    for (size_t cell = 0; cell < _listRwItem.size(); ++cell)
        _listRwItemUI[cell].SetData(_listRwItem[cell]);

    OnTap("btnClaim", [this] { ClaimReward(); });
    OnTap("btnContinue", [this] { ClosePopup(); });
    OnTap("btnClose", [this] { ClosePopup(); });
    DeviceManager::Instance()->PlaySound(isWin ? AudioId::SoundWin : AudioId::SoundLose);
    RebuildLayout(_popupLayout);
    popupCtrl.OpenScale();
}

void PopupLevelRaceEndCtrl::ClaimReward()
{
    ClosePopup();
}

// The race pays its place's reward once, whichever way the popup is left; a second result popup of the same race
// pays nothing.
void PopupLevelRaceEndCtrl::ClosePopup()
{
    LevelRaceManager& race = *LevelRaceManager::Instance();
    // The claim comes before FinishRace, while the race that it pays for is still the current one.
    if (IsWin() && race.ClaimReward(_userRank))
        DeviceManager::Instance()->PlaySound(AudioId::CardRegister);
    // When FinishRace refuses, as for a race already finished, no new-race popup opens, but this
    // one still closes.
    if (race.FinishRace(_userRank))
        OpenPopup<PopupLevelRaceNewCtrl>();
    popupCtrl.CloseScale();
}

}
