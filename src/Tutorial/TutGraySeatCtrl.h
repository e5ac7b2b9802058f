#pragma once

#include "Tutorial/TutorialPopup.h"

namespace YmoGames::Mivora::inline Tutorial {

// Explains grey seats at the level that first has them: they stay where they are, and only light blue guests take them.
class TutGraySeatCtrl final : public TutorialPopup {
public:
    using TutorialPopup::TutorialPopup;

    void Open() override;
    void Close() override;

private:
    Object& card = Bind("card");

    void OnUpdate(float deltaTime) override;
};

}
