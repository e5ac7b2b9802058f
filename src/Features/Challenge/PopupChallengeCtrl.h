#pragma once

#include "BaseGame/Common/CellList.h"
#include "BaseGame/Common/Popup.h"
#include "BaseGame/Common/Singleton.h"
#include "BaseGame/Models/GameEnums.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Toggle.h"
#include "Features/Challenge/ChallengeLevelUICtrl.h"

namespace YmoGames::Mivora::inline Challenge {

// Where the player picks a challenge and starts it. The crazy tab lists the challenges; the nightmare tab is only
// announced.
class PopupChallengeCtrl final : public Singleton<PopupChallengeCtrl, Popup> {
public:
    using Singleton::Singleton;

    void Open(GameplayMode mode);
    void OpenTabCrazy();
    void OpenTabNightmare();
    // Brings the challenge of that index, or the last one, into the middle of the list where the list allows.
    void MoveViewToCurLevel(int32_t level);
    void SelectLevel(int32_t level);
    // A challenge that is not open is not started.
    void PlayLevel();
    // Whether the chosen challenge can be played; when not, a toast says from which level on.
    static bool CheckChosenLevelPlayable();
    void ClosePopup();

    const CellList<ChallengeLevelUICtrl>& Cells() const { return listLevel; }

    Toggle& btnTabCrazy = Bind<Toggle>("btnTabCrazy");
    Toggle& btnTabNightmare = Bind<Toggle>("btnTabNightmare");
    LocalizationTextItemUICtrl& txtLevelSelected = Bind<LocalizationTextItemUICtrl>("txtLevelSelected");
    Object& btnPlayCrazy = Bind("btnPlayCrazy");
    Object& btnPlayNightmare = Bind("btnPlayNightmare");
    ScrollView& levelViewLayout = Bind<ScrollView>("levelViewLayout");

private:
    int32_t SelectedLevel() const;

    CellList<ChallengeLevelUICtrl> listLevel{Bind<ChallengeLevelUICtrl>("level")};
    GameplayMode _levelMode = GameplayMode::ChallengeCrazy;
};

}
