#pragma once

#include "Engine/UI/Text.h"
#include "Tutorial/TutorialPopup.h"

namespace YmoGames::Mivora::inline Tutorial {

// The level race, once it opens: its button lights up on the map tab, a tap opens the new race, and the lesson points
// at the button that starts it. Each of its taps acts once.
class TutLevelRaceCtrl final : public TutorialPopup {
public:
    using TutorialPopup::TutorialPopup;

    void Open() override;
    void OpenPopupLevelRace();
    void LevelRaceStartNew();

    Object& step1 = Bind("step1");
    Object& step2 = Bind("step2");
    Object& step3 = Bind("step3");
    Object& iconFeature = Bind("iconFeature");
    Object& iconLevelRace = Bind("iconLevelRace");
    Object& handLevelRace = Bind("handLevelRace");
    Object& btnStartRace = Bind("btnStartRace");
    Object& iconNotify = Bind("iconNotify");
    Text& txtHeartTimeReward = Bind<Text>("txtHeartTimeReward");
    // The sentence of the last step.
    Object& noteStart = Bind("noteStart");

private:
    void OnUpdate(float deltaTime) override;
    Routine IEIntroduce();
    Routine IEPointIntoPopup();

    bool _openedRace = false;
    bool _started = false;
};

}
