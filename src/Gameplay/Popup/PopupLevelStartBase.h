#pragma once

#include "BaseGame/Common/Popup.h"
#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"
#include "Gameplay/Popup/BoosterPreItemUICtrl.h"

namespace YmoGames::Mivora::inline Gameplay {

// What the campaign's and the challenges' level-start popups share: the title, the pre-booster choice, and the way
// back home.
class PopupLevelStartBase : public Popup {
public:
    using Popup::Popup;

    LocalizationTextItemUICtrl& txtLevel = Bind<LocalizationTextItemUICtrl>("txtTitle");
    const std::vector<BoosterPreItemUICtrl*> listBoosterPre = BoosterPreItemsIn(GetObject());

    void UpdateBoosterPreStartStatus() const;
    // Flips the pick of a pre-booster in stock, or offers to buy one and comes back afterwards.
    void SelectBoosterPre(BoosterPreIndex bi);
    // Also from a level: then the level is left first.
    void Close();

protected:
    // Registers the popup's listener and binds the buttons that both popups have.
    void OpenBase();

    // Only the campaign locks pre-boosters below their level, and marks new and free ones.
    virtual bool IsCampaign() const = 0;
    // Opens a new popup of the same kind once another has closed; this one will be gone by then.
    virtual Action ReopenAction() const = 0;
    virtual void PlayLevel() = 0;
};

}
