/*
 * Keeps the race panel of a level popup in step with the race. The host calls UpdateUIData or
 * UpdateInLevel, which switch between the offer and the running part. The first showing of a race
 * registers two callbacks, one for the clock and one for the standings, and OnDestroy removes
 * them. The player's rank from the latest standings is stored, and FinishLevelRace hands it to the
 * result popup.
 */
#include "Features/LevelRace/PopupLevelRaceInGameCtrl.h"

#include "BaseGame/Common/Utililities/YmoUtils.h"
#include "Engine/Core/Error.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Layout.h"
#include "Features/LevelRace/LevelRaceManager.h"
#include "Features/LevelRace/PopupLevelRaceEndCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/Popup/PopupLevelStartCtrl.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Mivora::inline LevelRace {

void MakeRoomForRacePanel(const Popup& host, const Object& marker)
{
    if (Object* content = host.popupCtrl.content) {
        // The layout is rebuilt first, so that the marker's position is up to date when the
        // content moves to it.
        RebuildLayout(host.GetObject());
        content->SetWorldPosition(marker.WorldPosition());
    }
}

const PopupBaseCtrl& PopupLevelRaceInGameCtrl::Host()
{
    // The search and the setup below run once. Later calls return the stored host, so the button
    // handlers are not added a second time.
    if (_popupCtrlRef)
        return *_popupCtrlRef;
    for (const Object* up = GetObject().Parent(); up; up = up->Parent()) {
        if (const PopupBaseCtrl* host = up->Get<PopupBaseCtrl>()) {
            _popupCtrlRef = host;
            // This stays null when the host is not the level-start popup, and the panel then
            // offers no finish button.
            _popupLevelStart = up->Get<PopupLevelStartCtrl>();
            _offer.Init(*host, [this] { UpdateUIData(); });
            Bind<Button>("btnFinish").onClick.Add(*this, [this] { FinishLevelRace(); });
            return *host;
        }
    }
    throw YmoGames::Error("the level race's panel stands in no popup");
}

void PopupLevelRaceInGameCtrl::UpdateUIData()
{
    // Called for its setup: the offer needs its gate and the finish button its handler before
    // either part is shown.
    Host();
    const bool isNew = LevelRaceManager::Instance()->dataModel.showNewRace;
    _objNew.SetActive(isNew);
    _objRunning.SetActive(!isNew);
    if (isNew)
        UpdateUIObjNew();
    else
        UpdateUIObjRunning();
}

bool PopupLevelRaceInGameCtrl::UpdateInLevel(bool hasBanner, bool isCampaign)
{
    const bool isUnlocked = TutorialManager::IsUnlocked(TutorialManager::Instance()->configModel.levelUnlockLevelRace);
    // The offer of a new race does not appear by this route; only a race that runs or waits for
    // its result does.
    if (LevelRaceManager::Instance()->dataModel.showNewRace || !isUnlocked || hasBanner || !isCampaign)
        Hide();
    else
        UpdateUIData();
    return IsActive();
}

void PopupLevelRaceInGameCtrl::Hide()
{
    _objNew.SetActive(false);
    _objRunning.SetActive(false);
}

void PopupLevelRaceInGameCtrl::OnDestroy()
{
    // The manager may already be gone when the panel is destroyed, and then there is nothing to
    // unregister from.
    if (LevelRaceManager* race = LevelRaceManager::Instance()) {
        race->RemoveCallbackUpdateTime(_callbackUpdateTimeIndex);
        race->RemoveCallbackUpdateData(_callbackUpdateDataIndex);
    }
}

void PopupLevelRaceInGameCtrl::UpdateUIObjNew()
{
    _offer.UpdateUIData();
}

// The panel listens to the race from the first time that it shows a race, and for as long as its popup lives.
void PopupLevelRaceInGameCtrl::UpdateUIObjRunning()
{
    // An index of 0 or more means that the callbacks are registered, so a repeated call only
    // refreshes the texts and cells.
    if (_callbackUpdateTimeIndex >= 0) {
        UpdateUITimeRaceRunning();
        UpdateUIDataRaceRunning();
        return;
    }
    LevelRaceManager& race = *LevelRaceManager::Instance();
    _callbackUpdateTimeIndex = race.AddCallbackUpdateTime(*this, [this] { UpdateUITimeRaceRunning(); });
    _callbackUpdateDataIndex = race.AddCallbackUpdateData(*this, [this] { UpdateUIDataRaceRunning(); });
}

void PopupLevelRaceInGameCtrl::UpdateUITimeRaceRunning()
{
    // Only a negative value reads as ended; at exactly 0 the time is still shown as a number.
    const int64_t left = LevelRaceManager::Instance()->TimeLeft();
    _txtTimeLeft.SetText(left < 0 ? LocalizationManager::Instance()->GetTextByLanguage(TextKey::HP_LevelRace_LabelEnded)
                                  : YmoUtils::FormatTimeDayHourOrHourMinuteOrMinuteSecond(left));
}

void PopupLevelRaceInGameCtrl::UpdateUIDataRaceRunning()
{
    LevelRaceManager& race = *LevelRaceManager::Instance();
    // A race finished elsewhere meanwhile leaves the running part to the offer.
    if (race.dataModel.showNewRace || !_objRunning.IsActiveSelf())
        return;
    // This is more than a read: it also moves the opponents on to the present, so each refresh can
    // change the order.
    const LevelRaceStandings standings = race.UpdateStandings();
    _listRankUI.Show(standings.rows.size());
    for (size_t place = 0; place < standings.rows.size(); ++place) {
        // The cell's place must be set before its update, which prints the rank from it.
        _listRankUI[place].rankIndex = static_cast<int32_t>(place);
        _listRankUI[place].UpdateUIData(standings.rows[place]);
    }
    _userRankLevelRace = standings.userRank;

    const bool running = race.dataModel.inRace;
    // While the race runs every place shows. Once it has ended, a player at index 2 leaves only
    // the third cell visible, and the text below names rank 3.
    for (size_t place = 0; place < standings.rows.size(); ++place)
        _listRankUI[place].SetVisible(running || std::cmp_equal(place, standings.userRank));
    _txtRankFinished.UpdateTextLanguage({YmoUtils::FormatNumberRank(standings.userRank + 1)});
    _objFinish.SetActive(!running);
    _btnFinish.SetActive(_popupLevelStart != nullptr);
    RebuildLayout(_objFinishLayout);
}

void PopupLevelRaceInGameCtrl::FinishLevelRace()
{
    if (Host().OnAction())
        return;
    // The rank passed on is the one from the last refresh, so the result matches the place that
    // the panel showed.
    OpenPopup<PopupLevelRaceEndCtrl>(_userRankLevelRace);
    if (_popupLevelStart)
        _popupLevelStart->Close();
}

}
