#pragma once

#include "BaseGame/Common/Popup.h"
#include "BaseGame/Common/Singleton.h"
#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"
#include "Features/Ranking/RankingUserUICtrl.h"

namespace YmoGames::Mivora::inline Ranking {

// The league: the tier, the time left in the week, and the standings in a promotion, a middle and a demotion
// section. The player's row stays pinned to the edge of the list while it is scrolled out of view.
class PopupRankingCtrl final : public Singleton<PopupRankingCtrl, Popup> {
public:
    using Singleton::Singleton;

    // From the popups that greet the player, Continue leads on to the next of them.
    void Open(bool openFromStart);

    void UpdateUITime();
    void UpdateUIRank();

    void RankingContinue();
    void RankingFinish();
    void OpenRankingInfo();

    // The player's 0-based position in the last list, -1 before the first.
    int32_t UserRank() const { return _userRankRanking; }
    bool IsBuilding() const { return _objLoading.IsActiveSelf(); }

private:
    Routine IEUpdateUIRank();
    void PlaceRow(RankingUserUICtrl& row, int32_t rank) const;
    void OnFixedUpdate() override;
    void PinTo(Object& pin);

    Image& _iconCurRank = Bind<Image>("iconCurRank");
    LocalizationTextItemUICtrl& _txtCurRankName = Bind<LocalizationTextItemUICtrl>("txtCurRankName");
    Text& _txtTimeLeftRanking = Bind<Text>("txtTimeLeftRanking");
    RankingUserUICtrl& _userRanking = Bind<RankingUserUICtrl>("userRanking");
    Object& _userRankingPosTop = Bind("userRankingPosTop");
    Object& _userRankingPosBottom = Bind("userRankingPosBottom");
    Widget& _listView = Bind<Widget>("listRanking");
    Object& _listUserRankingLayout = Bind("content");
    Object& _listUserRankingUp = Bind("listUserRankingUp");
    Object& _listUserRankingKeep = Bind("listUserRankingKeep");
    Object& _listUserRankingDown = Bind("listUserRankingDown");
    Object& _objSplitRankUp = Bind("objSplitRankUp");
    Object& _objSplitRankDown = Bind("objSplitRankDown");
    Object& _btnContinue = Bind("btnContinue");
    Object& _btnFinish = Bind("btnFinish");
    Object& _objLoading = Bind("objLoading");

    std::vector<RankingUserUICtrl*> _listUserRanking;
    RankingUserUICtrl* _userRankInList = nullptr;
    // Sections and separators as the last list left them.
    int32_t _numbRankUp = 0;
    int32_t _numbRankDown = 0;
    int32_t _numbUser = 0;
    int32_t _userRankRanking = -1;
    bool _openFromStart = false;
    bool _needUpdateUIRanking = false;
};

}
