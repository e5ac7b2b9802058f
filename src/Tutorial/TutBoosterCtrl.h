#pragma once

#include "BaseGame/Common/Singleton.h"
#include "BaseGame/Models/GameEnums.h"
#include "Engine/UI/Text.h"
#include "Tutorial/TutorialPopup.h"

namespace YmoGames::Mivora::inline Tutorial {

// Introduces a booster at the level where it opens: a card says what it does, and a copy of its button, lit over the
// real one, is the one thing to tap. The player is given enough to try it. The three boosters differ only in what
// the tap leads to.
class TutBoosterCtrl : public TutorialPopup {
public:
    TutBoosterCtrl(Object& object, BoosterIndex booster);

    void Open() override;
    // The card's button: the card goes, and the lit booster button waits to be tapped.
    void ClosePopupInfo();
    virtual void UseBooster();

    Widget& popupNewBooster = Bind<Widget>("popupNewBooster");
    Object& btnBooster = Bind("btnBooster");
    // The sentence that goes with the lit button.
    Object& noteBooster = Bind("noteBooster");

protected:
    void OnUpdate(float deltaTime) override;
    // The level screen's button of this booster.
    Object* RealButton() const;

    const BoosterIndex booster;

private:
    Routine IEHideInfo();
};

class TutBoosterTimeCtrl final : public TutBoosterCtrl {
public:
    explicit TutBoosterTimeCtrl(Object& object);

    void Open() override;

    Text& txtDesPopup = Bind<Text>("txtDesPopup");
};

class TutBoosterAreaCtrl final : public TutBoosterCtrl {
public:
    explicit TutBoosterAreaCtrl(Object& object)
        : TutBoosterCtrl(object, BoosterIndex::Area)
    {
    }
};

}
