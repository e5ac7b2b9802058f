#pragma once

#include "BaseGame/Common/Popup.h"
#include "Features/LevelRace/PopupLevelRaceInGameCtrl.h"
#include "Gameplay/Popup/WinStreakPanels.h"

namespace YmoGames::Mivora::inline Gameplay {

// Ends a won campaign level: the gold and tickets that it earned, doubled for an ad after the intro. In the gold
// mode the win streak first gains its point, and a reached tier adds its gold to the level's.
class PopupLevelCompleteCampaignCtrl final : public Popup {
public:
    using Popup::Popup;

    Object& iconGoldReward = Bind("iconGoldReward");
    Text& txtGoldReward = Bind<Text>("txtGoldReward");
    Text& txtTicketReward = Bind<Text>("txtTicketReward");
    Object& btnADsX2Reward = Bind("btnADsX2Reward");
    Object& titleWinStreakPos = Bind("titleWinStreakPos");
    WinStreakGoldUICtrl& objWinStreakGold = Bind<WinStreakGoldUICtrl>("objWinStreakGold");
    Widget& objRewardPos = Bind<Widget>("objRewardPos");
    Widget& menuBottomLayout = Bind<Widget>("menuBottomLayout");
    Widget& popupContentSize = Bind<Widget>("popupContentSize");
    PopupLevelRaceInGameCtrl& popupLevelRace = Bind<PopupLevelRaceInGameCtrl>("popupLevelRace");

    void Open();
    void ClaimReward();
    void AdX2Reward();

    // Returns the highest tier that the streak reaches, or -1.
    int32_t UpdateWinStreakReward(bool resetWhenMax) const;
    void ShowWinStreakEffect();
    void DropGoldWinStreakToCurReward(int32_t wsIndex);
    void ShowMenuButton();
    void ClaimReward(int32_t goldReward, int32_t ticketReward);

    int32_t GoldReward() const { return _goldReward; }
    bool OnWinStreakEffect() const { return _onWinStreakEffect; }

private:
    const Widget& Marker(std::string_view name) const { return Bind<Widget>(name); }
    const Widget& MarkerFor(std::string_view name) const;
    void ShowGoldReward();
    // Takes the marker's layout, standing higher while the race panel shows below.
    void PlaceContent(const Widget& marker);

    int32_t _goldReward = 0;
    int32_t _ticketReward = 0;
    bool _onWinStreakEffect = false;
    bool _showCollapBanner = false;
    // The level that was just won, counted from 0.
    int32_t _level = 0;
    Widget& _winStreakGoldBox = Bind<Widget>("objWinStreakGold");
};

}
