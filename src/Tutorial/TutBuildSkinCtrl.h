#pragma once

#include "BaseGame/Common/Singleton.h"
#include "Engine/UI/Text.h"
#include "Tutorial/TutorialPopup.h"

namespace YmoGames::Mivora::inline Tutorial {

// The cinema build, once the first levels are won: the cinema on the map tab lights up, the hammer flies to the skin
// tab where the cinemas are kept, and a tap on the cinema opens its build popup, where a hand shows the button to
// hold. The build popup ends the lesson at the first press of that button, and stays open until then.
class TutBuildSkinCtrl final : public Singleton<TutBuildSkinCtrl, TutorialPopup> {
public:
    using Singleton::Singleton;

    void Open() override;
    void OpenCinemaBuild();
    // Called by the build popup when its build button is pressed.
    void CompleteTut();

    Object& step1 = Bind("step1");
    Object& step2 = Bind("step2");
    Object& iconFeature = Bind("iconFeature");
    Object& cinemaIcon = Bind("cinemaIcon");
    Widget& step3 = Bind<Widget>("step3");
    Object& btnBuildSkin = Bind("btnBuildSkin");
    Text& txtNumbTicket = Bind<Text>("txtNumbTicket");
    // The sentence of the last step.
    Object& noteBuild = Bind("noteBuild");

private:
    void OnUpdate(float deltaTime) override;
    Routine IEIntroduce();
    Routine IEPointIntoPopup();
    static const Object* MapCinema();

    bool _isMoving = true;
};

}
