#pragma once

#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Tutorial/TutorialPopup.h"

namespace YmoGames::Mivora::inline Tutorial {

// The battle pass, once it opens: its panel lights up above the Play button, and a tap opens the pass with its
// explanation on top.
class TutBattlePassCtrl final : public TutorialPopup {
public:
    using TutorialPopup::TutorialPopup;

    void Open() override;
    void OpenPopupBattlePass();

    Object& step1 = Bind("step1");
    Object& step2 = Bind("step2");
    Object& iconFeature = Bind("iconFeature");
    Object& objBattlePass = Bind("objBattlePass");
    Object& handBattlePass = Bind("handBattlePass");
    Object& notifyBattlePass = Bind("notifyBattlePass");
    Text& txtBattlePassLevel = Bind<Text>("txtBattlePassLevel");
    Text& txtBattlePassPoint = Bind<Text>("txtBattlePassPoint");
    Slider& sliderBattlePassPoint = Bind<Slider>("sliderBattlePassPoint");

private:
    void OnUpdate(float deltaTime) override;
    void OnDestroy() override;
    Routine IEIntroduce();

    bool _isMoving = true;
};

}
