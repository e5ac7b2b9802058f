#pragma once

#include "BaseGame/Common/CellList.h"
#include "BaseGame/Common/Popup.h"
#include "GameUI/Common/RewardItemUICtrl.h"

namespace YmoGames::Mivora::inline LevelRace {

// The result of a race that has ended: the place and, for a race won in full at a place that pays, its reward. It is
// the one way back to a new race: claiming and closing both pay what is due, once, and finish the race.
class PopupLevelRaceEndCtrl final : public Popup {
public:
    using Popup::Popup;

    void Open(int32_t userRank);
    void ClaimReward();
    void ClosePopup();

    bool IsWin() const { return _objRwWin.IsActiveSelf(); }

private:
    Object& _iconRank = Bind("iconRank");
    Object& _iconLose = Bind("iconLose");
    const std::vector<Object*> _listRankIcon = Bind("listRankIcon").LivingChildren();
    CellList<RewardItemUICtrl> _listRwItemUI{Bind<RewardItemUICtrl>("rwItem")};
    Object& _objRwWin = Bind("objRwWin");
    Object& _objRwLose = Bind("objRwLose");
    Object& _btnClaim = Bind("btnClaim");
    Object& _btnContinue = Bind("btnContinue");
    Object& _popupLayout = Bind("popupLayout");
    int32_t _userRank = -1;
    // A copy of what the place pays, so that granting never touches the configuration.
    RewardList _listRwItem;
};

}
