#pragma once

#include "BaseGame/Common/Popup.h"
#include "Engine/UI/Text.h"

namespace YmoGames::Mivora::inline Gameplay {

// Ends a challenge whose last sub-level is won: the gold of all its sub-levels and the tickets, doubled for an ad
// within the day's limit.
class PopupLevelCompleteChallengeCtrl final : public Popup {
public:
    using Popup::Popup;

    Text& txtGoldReward = Bind<Text>("txtGoldReward");
    Text& txtTicketReward = Bind<Text>("txtTicketReward");
    Object& btnX2Reward = Bind("btnX2Reward");
    Object& menuBtnLayout = Bind("menuBtnLayout");
    const Object& posWhenShowBanner = Bind("posWhenShowBanner");

    void Open();
    void ClaimReward();
    void AdX2Reward();
    void ClaimReward(int32_t goldReward, int32_t ticketReward);

private:
    int32_t _goldReward = 0;
    int32_t _ticketReward = 0;
};

}
