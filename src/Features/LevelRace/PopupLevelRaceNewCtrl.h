#pragma once

#include "BaseGame/Common/Popup.h"
#include "BaseGame/Common/Singleton.h"
#include "Features/LevelRace/LevelRaceOfferUICtrl.h"

namespace YmoGames::Mivora::inline LevelRace {

// Opens the new-race popup while no race runs, and the running-race popup otherwise.
void OpenPopupLevelRace();
// After a level: the running-race popup, when a race has ended and its result waits.
void OpenPopupLevelRaceIfEnded();

// Offers a new race. A start leads straight into the running-race popup.
class PopupLevelRaceNewCtrl final : public Singleton<PopupLevelRaceNewCtrl, Popup> {
public:
    using Singleton::Singleton;

    void Open();

private:
    LevelRaceOfferUICtrl& _offer = Bind<LevelRaceOfferUICtrl>("objOffer");
};

}
