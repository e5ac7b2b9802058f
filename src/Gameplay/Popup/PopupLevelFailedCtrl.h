#pragma once

#include "BaseGame/Common/Popup.h"
#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"
#include "BaseGame/Models/GameEnums.h"
#include "Features/LevelRace/PopupLevelRaceInGameCtrl.h"

namespace YmoGames::Mivora::inline Gameplay {

// Ends a lost level: whether it cost a heart, and the choice between another go and the home screen. Within the
// intro levels only another go is offered.
class PopupLevelFailedCtrl final : public Popup {
public:
    using Popup::Popup;

    LocalizationTextItemUICtrl& txtLevel = Bind<LocalizationTextItemUICtrl>("txtLevel");
    Object& objChallenge = Bind("objChallenge");
    Object& objHeart = Bind("objHeart");
    Object& objHeartEndless = Bind("objHeartEndless");
    Object& objHeartMinus = Bind("objHeartMinus");
    Object& btnClosePopup = Bind("btnClosePopup");
    const Object& posWhenShowBanner = Bind("posWhenShowBanner");
    PopupLevelRaceInGameCtrl& popupLevelRace = Bind<PopupLevelRaceInGameCtrl>("popupLevelRace");
    const Object& popupContentSize_LevelRace = Bind("popupContentSize_LevelRace");

    void Open();
    void RetryLevel();
    void Close();

private:
    GameplayMode _mode = GameplayMode::Campaign;
};

}
