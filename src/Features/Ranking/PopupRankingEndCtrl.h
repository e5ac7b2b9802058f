#pragma once

#include "BaseGame/Common/CellList.h"
#include "BaseGame/Common/Popup.h"
#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"
#include "BaseGame/Models/RewardItem.h"
#include "Features/Ranking/RankingTier.h"
#include "GameUI/Common/RewardItemUICtrl.h"

namespace YmoGames::Mivora::inline Ranking {

// The end of a league week: the old tier with what the finishing position pays, and the tier that comes next. Claim
// finishes the league and pays; the tier overview follows.
class PopupRankingEndCtrl final : public Popup {
public:
    using Popup::Popup;

    // The 0-based finishing position, as the league list showed it.
    void Open(int32_t userRank, bool openFromStart);
    void ClaimReward();
    void ClosePopup();

private:
    void ShowTiers(RankingTier oldRank, RankingTier newRank);

    Image& _iconOldRank = Bind<Image>("iconOldRank");
    Image& _iconNewRank = Bind<Image>("iconNewRank");
    LocalizationTextItemUICtrl& _txtOldRankName = Bind<LocalizationTextItemUICtrl>("txtOldRankName");
    LocalizationTextItemUICtrl& _txtNewRankName = Bind<LocalizationTextItemUICtrl>("txtNewRankName");
    Image& _imgArrowNextRank = Bind<Image>("imgArrowNextRank");
    LocalizationTextItemUICtrl& _txtUserRank = Bind<LocalizationTextItemUICtrl>("txtUserRank");
    CellList<RewardItemUICtrl> _listRwItemUI{Bind<RewardItemUICtrl>("rwItem")};
    RewardList _listRwItem;
    int32_t _userRank = 0;
    bool _isRankUp = false;
    bool _openFromStart = false;
};

}
