/*
 * Runs the offer of a new race: it shows the price of a start and turns a tap into a running race.
 * Both buttons end in StartLevelRace, which asks the manager first and grants the heart time only
 * if the manager agrees. After a successful start the owner's callback runs, so that the popup or
 * panel around the offer can redraw itself. Init has to come before the first tap, since the tap
 * handlers read the gate that it stores.
 */
#include "Features/LevelRace/LevelRaceOfferUICtrl.h"

#include "BaseGame/Common/Utililities/YmoUtils.h"
#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/GameManager.h"
#include "BaseGame/IaaIap/ADsManager.h"
#include "Engine/UI/Button.h"
#include "Features/LevelRace/LevelRaceManager.h"
#include "GameUI/PopupController.h"

namespace YmoGames::Mivora::inline LevelRace {

bool StartLevelRace(bool afterAd)
{
    LevelRaceManager& race = *LevelRaceManager::Instance();
    if (!race.StartNewRace(afterAd))
        return false;
    DeviceManager::Instance()->PlaySound(AudioId::UnlockItem);
    GameManager::Instance()->ClaimItem({{ItemType::HeartTime, race.configModel.heartTimeBonus}},
                                       CurrencyUsePos::level_race);
    return true;
}

void LevelRaceOfferUICtrl::Init(const PopupBaseCtrl& gate, Action onStarted)
{
    _gate = &gate;
    _onStarted = std::move(onStarted);
    Bind<Button>("btnStartNewRace").onClick.Add(*this, [this] { LevelRaceStartRace(); });
    Bind<Button>("btnAdStartNewRace").onClick.Add(*this, [this] { LevelRaceAdRestartRace(); });
    Bind<Button>("iconRwTop1Pos").onClick.Add(*this, [this] { ShowRewardTop1(); });
}

void LevelRaceOfferUICtrl::UpdateUIData()
{
    const LevelRaceManager& race = *LevelRaceManager::Instance();
    _txtDescription.UpdateTextLanguage({std::to_string(race.configModel.numbLevel)});
    // IsFreeStart picks exactly one of the two buttons, so the free and the advertised start are
    // never shown together.
    _btnStartNewRace.SetActive(race.IsFreeStart());
    _btnAdStartNewRace.SetActive(!race.IsFreeStart());
    _txtHeartTimeReward.SetText("+" + YmoUtils::FormatTimeMinute(race.configModel.heartTimeBonus));
}

void LevelRaceOfferUICtrl::LevelRaceStartRace()
{
    if (_gate->OnAction())
        return;
    if (StartLevelRace(false) && _onStarted)
        _onStarted();
}

void LevelRaceOfferUICtrl::LevelRaceAdRestartRace()
{
    // A tap also does nothing while the button's active part is hidden, even though the button
    // itself is shown.
    if (_gate->OnAction() || !_btnAdStartNewRaceActive.IsActive())
        return;
    // The popup may be gone when the ad ends, so the callback holds a handle rather than a bare
    // pointer. StartLevelRace stands first in the condition: the race starts and pays its heart
    // time even if the handle is empty, and only the redraw is skipped.
    ADsManager::Instance()->ShowRewarded(AdsPos::level_race, [self = Handle(this)] {
        if (StartLevelRace(true) && self && self->_onStarted)
            self->_onStarted();
    });
}

void LevelRaceOfferUICtrl::ShowRewardTop1() const
{
    if (const LevelRaceWinRewardCfModel* first = LevelRaceManager::Instance()->configModel.RewardOf(0))
        PopupController::Instance()->OpenPopupRewardInfo(first->listRwItem, _iconRwTop1Pos.WorldPosition(),
                                                         AnchorPos::Right);
}

}
