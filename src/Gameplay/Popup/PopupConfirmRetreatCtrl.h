/*
 * Binds the scene objects of the retreat question to members by name. Open must run first, since
 * it wires the buttons to the two handlers.
 */
#pragma once

#include "BaseGame/Common/Popup.h"
#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"
#include "Features/LevelRace/PopupLevelRaceInGameCtrl.h"

namespace YmoGames::Mivora::inline Gameplay {

// Asks whether the player really gives the level up, and shows what that costs.
class PopupConfirmRetreatCtrl final : public Popup {
public:
    using Popup::Popup;

    // The references are bound at construction, so the popup's scene must contain objects with
    // exactly these names.
    LocalizationTextItemUICtrl& txtLevel = Bind<LocalizationTextItemUICtrl>("txtTitle");
    Object& objChallenge = Bind("objChallenge");
    Object& objHeart = Bind("objHeart");
    Object& objHeartEndless = Bind("objHeartEndless");
    Object& objHeartMinus = Bind("objHeartMinus");
    Object& posWhenShowBanner = Bind("posWhenShowBanner");
    PopupLevelRaceInGameCtrl& popupLevelRace = Bind<PopupLevelRaceInGameCtrl>("popupLevelRace");
    const Object& popupContentSize_LevelRace = Bind("popupContentSize_LevelRace");

    void Open();
    void ConfirmRetreat();
    void CancelRetreat();
};

}
