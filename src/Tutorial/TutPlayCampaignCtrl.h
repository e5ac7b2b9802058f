#pragma once

#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"
#include "Tutorial/TutorialPopup.h"

#include <array>

namespace YmoGames::Mivora::inline Tutorial {

// After the first visit to the cinema build, points the way back to the levels: a lit copy of the Play button.
class TutPlayCampaignCtrl final : public TutorialPopup {
public:
    using TutorialPopup::TutorialPopup;

    void Open() override;
    void PlayLevel();

    // The level's number on each face.
    std::array<LocalizationTextItemUICtrl*, 3> txtPlayLevel{&Bind<LocalizationTextItemUICtrl>("txtPlayLevelNormal"),
                                                            &Bind<LocalizationTextItemUICtrl>("txtPlayLevelHard"),
                                                            &Bind<LocalizationTextItemUICtrl>("txtPlayLevelHardest")};
    // One face for each difficulty, in the order of DifficultLevel.
    std::array<Object*, 3> listBtnLevel{&Bind("btnLevelNormal"), &Bind("btnLevelHard"), &Bind("btnLevelHardest")};
    Object& btnPlayPos = Bind("btnPlayPos");

private:
    void OnUpdate(float deltaTime) override;
    const Object* RealButton() const;
};

}
