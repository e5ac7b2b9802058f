/*
 * Picks the popup that fits the state of the race and runs the one that offers a new race. Both
 * free functions ask LevelRaceManager at the moment of the call and keep nothing. The offer
 * receives a callback that closes this popup and opens the running one.
 */
#include "Features/LevelRace/PopupLevelRaceNewCtrl.h"

#include "Features/LevelRace/LevelRaceManager.h"
#include "Features/LevelRace/PopupLevelRaceRunningCtrl.h"
#include "GameUI/PopupController.h"

namespace YmoGames::Mivora::inline LevelRace {

void OpenPopupLevelRace()
{
    if (LevelRaceManager::Instance()->dataModel.showNewRace)
        OpenPopup<PopupLevelRaceNewCtrl>();
    else
        OpenPopup<PopupLevelRaceRunningCtrl>();
}

void OpenPopupLevelRaceIfEnded()
{
    if (LevelRaceManager::Instance()->IsEnded())
        OpenPopup<PopupLevelRaceRunningCtrl>();
}

void PopupLevelRaceNewCtrl::Open()
{
    _offer.Init(popupCtrl, [this] {
        popupCtrl.CloseScale();
        OpenPopup<PopupLevelRaceRunningCtrl>();
    });
    // The free start comes back at midnight, also while the popup is open.
    LevelRaceManager::Instance()->AddCallbackUpdateData(*this, [this] { _offer.UpdateUIData(); });
    OnTap("btnClose", [this] { popupCtrl.CloseScale(); });
    popupCtrl.OpenScale();
}

}
