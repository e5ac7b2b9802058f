#pragma once

#include "BaseGame/Common/PopupBaseCtrl.h"
#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"

namespace YmoGames::Mivora::inline LevelRace {

// Starts a race from the New state and grants its heart time: the free race of the day, or any other after an ad.
// The ad's reward comes here even when the popup that asked for it has gone. Says whether the race started.
bool StartLevelRace(bool afterAd);

// The offer of a new race, in the new-race popup and in the race panel of the level popups: how many levels to win,
// the first prize, the heart time of a start, and the free or the advertised start.
class LevelRaceOfferUICtrl final : public Component {
public:
    using Component::Component;

    // The popup whose animations make the buttons deaf, and what follows a start.
    void Init(const PopupBaseCtrl& gate, Action onStarted);
    void UpdateUIData();

    void LevelRaceStartRace();
    void LevelRaceAdRestartRace();
    void ShowRewardTop1() const;

private:
    LocalizationTextItemUICtrl& _txtDescription = Bind<LocalizationTextItemUICtrl>("txtDescription");
    Object& _iconRwTop1Pos = Bind("iconRwTop1Pos");
    Object& _btnStartNewRace = Bind("btnStartNewRace");
    Object& _btnAdStartNewRace = Bind("btnAdStartNewRace");
    Object& _btnAdStartNewRaceActive = Bind("btnAdStartNewRaceActive");
    Text& _txtHeartTimeReward = Bind<Text>("txtHeartTimeReward");
    const PopupBaseCtrl* _gate = nullptr;
    Action _onStarted;
};

}
