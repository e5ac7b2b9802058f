#pragma once

#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"
#include "Engine/UI/Text.h"
#include "Tutorial/TutorialPopup.h"

#include <array>

namespace YmoGames::Mivora::inline Tutorial {

// Shown over the level-start popup where the win streak opens: the three tiers of bonus time, the ones already reached
// lit, and a button to learn more.
class TutWinStreakCtrl final : public TutorialPopup {
public:
    using TutorialPopup::TutorialPopup;

    void Open() override;
    void OpenPopupInfo();

    static constexpr size_t TierCount = 3;
    std::array<Object*, TierCount> listFrameWinStreakActive{&Tier("frameActive", 0), &Tier("frameActive", 1),
                                                            &Tier("frameActive", 2)};
    std::array<Object*, TierCount> listTickWinStreakRunning{&Tier("tickRunning", 0), &Tier("tickRunning", 1),
                                                            &Tier("tickRunning", 2)};
    std::array<Text*, TierCount> listTxtWinStreakValue{&TierText("txtValue", 0), &TierText("txtValue", 1),
                                                       &TierText("txtValue", 2)};
    // "Win {0}" in the player's language.
    std::array<LocalizationTextItemUICtrl*, TierCount> listTxtWinStreakLevel{&TierLabel(0), &TierLabel(1),
                                                                             &TierLabel(2)};

private:
    Object& Tier(std::string_view part, size_t tier) const;
    Text& TierText(std::string_view part, size_t tier) const;
    LocalizationTextItemUICtrl& TierLabel(size_t tier) const;
};

}
