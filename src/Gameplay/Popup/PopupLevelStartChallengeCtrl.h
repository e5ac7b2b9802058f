#pragma once

#include "Gameplay/Popup/PopupLevelStartBase.h"

namespace YmoGames::Mivora::inline Gameplay {

// Opens a challenge level: its number and mode, and the pre-boosters to take along. A challenge needs no heart.
class PopupLevelStartChallengeCtrl final : public PopupLevelStartBase {
public:
    using PopupLevelStartBase::PopupLevelStartBase;

    Object& lbLevelCrazy = Bind("lbLevelCrazy");
    Object& btnLevelCrazy = Bind("btnLevelCrazy");
    Object& lbLevelNightmare = Bind("lbLevelNightmare");
    Object& btnLevelNightmare = Bind("btnLevelNightmare");

    void Open(GameplayMode mode);
    // Whichever mode is shown, the crazy challenge is the one that is played.
    void PlayLevel() override;

private:
    bool IsCampaign() const override { return false; }
    Action ReopenAction() const override;

    GameplayMode _levelMode = GameplayMode::ChallengeCrazy;
    int32_t _levelChallenge = 0;
};

}
