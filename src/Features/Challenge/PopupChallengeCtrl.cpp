/*
 * Runs the challenge popup: it fills the list, follows the player's choice and leads on to the
 * start popup. The choice itself lives in the manager's record; a tapped cell writes it there and
 * then calls SelectLevel here to update the label and the play button. Tab changes, selection,
 * play and close are all ignored while popupCtrl.OnAction reports an action under way.
 */
#include "Features/Challenge/PopupChallengeCtrl.h"

#include "Engine/UI/Layout.h"
#include "Features/Challenge/ChallengeManager.h"
#include "GameUI/PopupController.h"
#include "GameUI/ToastController.h"
#include "Gameplay/Popup/PopupLevelStartChallengeCtrl.h"

namespace YmoGames::Mivora::inline Challenge {

namespace {

constexpr float ScrollTime = 0.5f;

}

void PopupChallengeCtrl::Open(GameplayMode mode)
{
    _levelMode = mode;
    // Both toggles are cleared first, because OpenTabCrazy returns early when its toggle is
    // already on and would leave the list unfilled.
    btnTabCrazy.SetOn(false);
    btnTabNightmare.SetOn(false);
    OnTap("btnTabCrazy", [this] { OpenTabCrazy(); });
    OnTap("btnTabNightmare", [this] { OpenTabNightmare(); });
    OnTap("btnPlayCrazy", [this] { PlayLevel(); });
    OnTap("btnPlayNightmare", [this] { PlayLevel(); });
    OnTap("btnClose", [this] { ClosePopup(); });
    // The tab is opened before popupCtrl.Open begins its own action, since the tab methods do
    // nothing while one is under way.
    if (mode == GameplayMode::ChallengeCrazy)
        OpenTabCrazy();
    else
        OpenTabNightmare();
    popupCtrl.Open(PopupAction::OpenScale, [this] { MoveViewToCurLevel(SelectedLevel()); });
}

void PopupChallengeCtrl::OpenTabCrazy()
{
    if (popupCtrl.OnAction() || btnTabCrazy.IsOn())
        return;
    btnTabCrazy.SetOn(true);
    btnTabNightmare.SetOn(false);
    btnPlayCrazy.SetActive(true);
    btnPlayNightmare.SetActive(false);

    const ChallengeManager& challenges = *ChallengeManager::Instance();
    const size_t count = challenges.configModel.listLevelCrazy.size();
    listLevel.Show(count);
    for (size_t i = 0; i < count; ++i)
        listLevel[i].SetLevelCrazy(static_cast<int32_t>(i));
    // The layout is rebuilt before the scroll, which measures the position and height of the cells
    // just shown.
    RebuildLayout(levelViewLayout.GetObject());
    MoveViewToCurLevel(challenges.dataModel.levelCrazySelected);
    // This also sets the label and the grey of the button, which no tap has done yet.
    SelectLevel(challenges.dataModel.levelCrazySelected);
}

// The nightmare challenges are still to come: the tabs, the list and the buttons stay as they are. The toast reads
// the same in every language.
void PopupChallengeCtrl::OpenTabNightmare()
{
    if (!popupCtrl.OnAction())
        ToastController::Instance()->Show("Coming Soon!");
}

// Centres a cell by putting its middle on the middle of the window. A cell at offset 600 with
// height 100 in a window of 500 gives 600 + 50 - 250 = 400.
void PopupChallengeCtrl::MoveViewToCurLevel(int32_t level)
{
    if (listLevel.Size() == 0)
        return;
    const size_t last = listLevel.Size() - 1;
    // The test for a negative index comes first, so that the index is converted to an unsigned one
    // only when it is 0 or more.
    const Object& cell = listLevel[level < 0 || std::cmp_greater(level, last) ? last : level].GetObject();
    const float cellHeight = listLevel[0].GetObject().Get<Widget>()->Size().y;
    const float viewHeight = levelViewLayout.GetObject().Get<Widget>()->Size().y;
    // The view stops at both ends, so a list shorter than its window stays at its top.
    levelViewLayout.GlideTo(levelViewLayout.OffsetOf(cell) + cellHeight / 2 - viewHeight / 2, ScrollTime);
}

// A challenge that is not open yet is greyed out on the button, whose tap then says when it opens.
void PopupChallengeCtrl::SelectLevel(int32_t level)
{
    if (popupCtrl.OnAction())
        return;
    txtLevelSelected.UpdateTextLanguage({std::to_string(level + 1)});
    // Grey is only a look here: the tap still reaches PlayLevel, which shows the toast.
    btnPlayCrazy.Get<Widget>()->isGrey = !ChallengeManager::Instance()->CanPlayLevelCrazy(level);
}

void PopupChallengeCtrl::PlayLevel()
{
    if (!popupCtrl.OnAction() && CheckChosenLevelPlayable())
        OpenPopup<PopupLevelStartChallengeCtrl>(_levelMode);
}

bool PopupChallengeCtrl::CheckChosenLevelPlayable()
{
    const ChallengeManager& challenges = *ChallengeManager::Instance();
    const int32_t level = challenges.dataModel.levelCrazySelected;
    if (challenges.CanPlayLevelCrazy(level))
        return true;
    // An index that names no challenge has no config, and the toast then shows 0.
    const ChallengeLevelCfModel* config = challenges.GetLevelCrazy(level);
    ToastController::Instance()->Show(TextKey::UI_UnlockAtLevelXLabel,
                                      {std::to_string(config ? config->levelUnlock : 0)});
    return false;
}

void PopupChallengeCtrl::ClosePopup()
{
    if (!popupCtrl.OnAction())
        popupCtrl.CloseScale();
}

// The index belongs to the mode the popup was opened with and may exceed the list, which
// MoveViewToCurLevel answers with the last cell.
int32_t PopupChallengeCtrl::SelectedLevel() const
{
    const ChallengeDbModel& record = ChallengeManager::Instance()->dataModel;
    return _levelMode == GameplayMode::ChallengeCrazy ? record.levelCrazySelected : record.levelNightmareSelected;
}

}
