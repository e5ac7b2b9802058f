/*
 * Shows the clock and the ranking of a race and sends the player on to a level or to the result.
 * Open registers one callback for the time and one for the data with LevelRaceManager, and
 * OnDestroy takes both back. UpdateUIData also stores the player's place, which LevelRaceFinish
 * hands to the end popup, so a refresh has to come before Finish is tapped.
 */
#include "Features/LevelRace/PopupLevelRaceRunningCtrl.h"

#include "BaseGame/Common/Utililities/YmoUtils.h"
#include "Features/LevelRace/LevelRaceManager.h"
#include "Features/LevelRace/PopupLevelRaceEndCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/Popup/PopupLevelStartCtrl.h"

namespace YmoGames::Mivora::inline LevelRace {

void PopupLevelRaceRunningCtrl::Open()
{
    LevelRaceManager& race = *LevelRaceManager::Instance();
    _txtDescription.UpdateTextLanguage({std::to_string(race.configModel.numbLevel)});
    _callbackTime = race.AddCallbackUpdateTime(*this, [this] { UpdateUITime(); });
    _callbackData = race.AddCallbackUpdateData(*this, [this] { UpdateUIData(); });
    OnTap("btnContinue", [this] { LevelRaceContinue(); });
    OnTap("btnFinish", [this] { LevelRaceFinish(); });
    OnTap("btnClose", [this] { popupCtrl.CloseScale(); });
    popupCtrl.OpenScale();
}

void PopupLevelRaceRunningCtrl::OnDestroy()
{
    // Instance() is tested because the manager may be gone before this popup is; there is then
    // nothing to remove the callbacks from.
    if (LevelRaceManager* race = LevelRaceManager::Instance()) {
        race->RemoveCallbackUpdateTime(_callbackTime);
        race->RemoveCallbackUpdateData(_callbackData);
    }
}

void PopupLevelRaceRunningCtrl::UpdateUITime()
{
    const int64_t left = LevelRaceManager::Instance()->TimeLeft();
    // A value of 0 is still formatted as a time; the ended label appears from -1 downwards.
    _txtTimeLeft.SetText(left < 0 ? LocalizationManager::Instance()->GetTextByLanguage(TextKey::HP_LevelRace_LabelEnded)
                                  : YmoUtils::FormatTimeDayHourOrHourMinuteOrMinuteSecond(left));
}

void PopupLevelRaceRunningCtrl::UpdateUIData()
{
    LevelRaceManager& race = *LevelRaceManager::Instance();
    // One of the two buttons shows at a time: Continue in a race, Finish otherwise.
    _btnContinue.SetActive(race.dataModel.inRace);
    _btnFinish.SetActive(!race.dataModel.inRace);
    const LevelRaceStandings standings = race.UpdateStandings();
    _listRankUI.Show(standings.rows.size());
    for (size_t place = 0; place < standings.rows.size(); ++place) {
        // The place is set before the row refreshes, and counts from 0 for the first row.
        _listRankUI[place].rankIndex = static_cast<int32_t>(place);
        _listRankUI[place].UpdateUIData(standings.rows[place]);
    }
    _userRank = standings.userRank;
}

void PopupLevelRaceRunningCtrl::LevelRaceContinue()
{
    OpenPopup<PopupLevelStartCtrl>(false);
    popupCtrl.CloseScale();
}

void PopupLevelRaceRunningCtrl::LevelRaceFinish()
{
    OpenPopup<PopupLevelRaceEndCtrl>(_userRank);
    popupCtrl.CloseScale();
}

}
