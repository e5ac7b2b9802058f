/*
 * Builds the league standings over many frames and keeps the player's own row in sight. Open
 * subscribes to the manager's timer and ranking callbacks, which refresh the time text and request
 * a rebuild. A rebuild merges the player into the list of opponents, sorts the rows into three
 * sections and then shows either Continue or Finish. The loading object doubles as the busy flag:
 * while it is active, a second build does not start and the pinned row is left alone.
 */
#include "Features/Ranking/PopupRankingCtrl.h"

#include "BaseGame/Common/NetworkPause.h"
#include "Engine/UI/Button.h"
#include "Features/Ranking/PopupRankingEndCtrl.h"
#include "Features/Ranking/PopupRankingInfoCtrl.h"
#include "Features/Ranking/RankingManager.h"
#include "Features/Ranking/RankingTexts.h"
#include "GameUI/GameUIController.h"
#include "GameUI/PopupController.h"

namespace YmoGames::Mivora::inline Ranking {

void PopupRankingCtrl::Open(bool openFromStart)
{
    _openFromStart = openFromStart;
    _userRanking.SetVisible(false);
    _btnContinue.SetActive(false);
    _btnFinish.SetActive(false);
    // IsBuilding reads this object's state. Left active, it would make the first build quit at
    // once.
    _objLoading.SetActive(false);
    OnTap("btnContinue", [this] { RankingContinue(); });
    OnTap("btnClose", [this] { RankingContinue(); });
    OnTap("btnFinish", [this] { RankingFinish(); });
    GetObject().Find("btnInfo")->Get<Button>()->onClick.Add(*this, [this] { OpenRankingInfo(); });

    RankingManager& league = *RankingManager::Instance();
    league.AddCallbackTimer(*this, [this] { UpdateUITime(); });
    league.AddCallbackRanking(*this, [this] { UpdateUIRank(); });
    popupCtrl.OpenScale();
}

void PopupRankingCtrl::UpdateUITime()
{
    // Zero already counts as ended, which agrees with the test that chooses between Continue and
    // Finish after a build.
    const int64_t left = RankingManager::Instance()->dataModel.endTime - Now();
    _txtTimeLeftRanking.SetText(left > 0
                                    ? YmoUtils::FormatTimeDayHourOrHourMinuteOrMinuteSecond(left)
                                    : LocalizationManager::Instance()->GetTextByLanguage(TextKey::HP_Rank_TagEnded));
}

void PopupRankingCtrl::UpdateUIRank()
{
    // Set before the routine starts. If a build is under way, the new routine quits and the
    // running one finds the flag at its end.
    _needUpdateUIRanking = true;
    StartRoutine(IEUpdateUIRank());
}

void PopupRankingCtrl::RankingContinue()
{
    popupCtrl.CloseScale();
    if (_openFromStart)
        GameUIController::Instance()->OpenPopupStartGame();
}

void PopupRankingCtrl::RankingFinish()
{
    // Finish is hidden during a build, so the rank handed over comes from a completed list.
    OpenPopup<PopupRankingEndCtrl>(_userRankRanking, _openFromStart);
    popupCtrl.CloseScale();
}

// The overview opens even while this popup animates; only the close waits for it.
void PopupRankingCtrl::OpenRankingInfo()
{
    OpenPopup<PopupRankingInfoCtrl>(_openFromStart);
    if (!popupCtrl.OnAction())
        popupCtrl.CloseScale();
}

// The list builds up a row every other frame. A report that comes meanwhile builds it again once this build is done.
Routine PopupRankingCtrl::IEUpdateUIRank()
{
    // A cleared flag means that another build has already served this request.
    if (!_needUpdateUIRanking || IsBuilding())
        co_return;
    // Cleared before the league is read, so a report that arrives later in the build sets it again
    // and is not lost.
    _needUpdateUIRanking = false;
    _btnContinue.SetActive(false);
    _btnFinish.SetActive(false);
    _objLoading.SetActive(true);
    _userRankInList = nullptr;
    _userRanking.SetVisible(false);
    _userRanking.UpdateUIData(-1, RankingUserUICtrl::Player);
    _objSplitRankUp.SetActive(false);
    _objSplitRankDown.SetActive(false);
    // Rows are reused between builds. Moving them back to the common layout empties the sections,
    // which matters for the separators at the end.
    for (RankingUserUICtrl* row : _listUserRanking) {
        row->SetVisible(false);
        row->GetObject().SetParent(_listUserRankingLayout);
    }
    co_await WaitEndOfFrame();
    while (IsNetworkPaused())
        co_await WaitEndOfFrame();

    RankingManager& league = *RankingManager::Instance();
    const RankingByRankCfModel& tier = league.CurrentTier();
    _iconCurRank.SetPicture(tier.icon);
    _txtCurRankName.textLanguageIndex = RankNameKey(tier.rank);
    _txtCurRankName.textDisplay.brush = Brush(tier.NameColor());
    _txtCurRankName.UpdateTextLanguage();
    _numbUser = tier.numbUser;
    _numbRankUp = tier.numbRankUp;
    _numbRankDown = tier.numbRankDown;

    // Every opponent's score is read at one moment, so that the list is one picture of the league. The opponents are
    // read afresh at each row: a new configuration may shrink the league while the list builds up.
    const UnixTime now = Now();
    const int32_t step = league.ScoreStep(now);
    const int32_t curPoint = league.dataModel.curPoint;

    // This is a merge and not a sort: opponents keep the order of listUser, and the player goes in
    // ahead of the first one whose score is not higher. With 50 points against 80, 50 and 20, the
    // player takes row 1 and wins the tie. Here r counts rows and o counts opponents, and o stands
    // still on the player's row.
    int32_t o = 0;
    for (int32_t r = 0; r < _numbUser; ++r) {
        std::vector<RankingUserDbModel>& opponents = league.dataModel.listUser;
        const bool hasOpponent = o < std::ssize(opponents);
        if (hasOpponent)
            opponents[o].point = league.PointOf(opponents[o], step);
        // The row pointer is null until the player is placed, which keeps the player from
        // appearing twice. When the opponents run out first, the player takes the next row.
        const bool isPlayer = !_userRankInList && (!hasOpponent || curPoint >= opponents[o].point);
        if (!isPlayer && !hasOpponent)
            break;
        // The pool grows only when a list is longer than those before it. Surplus rows from a
        // longer list stay hidden.
        if (r == std::ssize(_listUserRanking)) {
            Object& copy = GetRuntime().factory.Duplicate(_userRanking.GetObject(), _listUserRankingLayout);
            _listUserRanking.push_back(copy.Get<RankingUserUICtrl>());
            _listUserRanking.back()->SetView(&_listView);
            copy.SetActive(false);
        }
        RankingUserUICtrl& row = *_listUserRanking[r];
        if (isPlayer) {
            _userRankRanking = r;
            _userRankInList = &row;
            row.UpdateUIData(r, RankingUserUICtrl::Player);
            _userRanking.UpdateUIData(r, RankingUserUICtrl::Player);
        } else {
            row.UpdateUIData(r, o++);
        }
        row.GetObject().SetParent(_listUserRankingLayout);
        co_await WaitEndOfFrame();
        PlaceRow(row, r);
        co_await WaitEndOfFrame();
    }

    _objSplitRankUp.SetActive(!_listUserRankingUp.LivingChildren().empty());
    _objSplitRankDown.SetActive(!_listUserRankingDown.LivingChildren().empty());
    // Uses the moment at which the scores were read, not the end of the build, so buttons and
    // standings tell the same story.
    const bool isRunning = now < league.dataModel.endTime;
    _btnContinue.SetActive(isRunning);
    _btnFinish.SetActive(!isRunning);
    // Must come before the restart below, because a new routine quits while IsBuilding is true.
    _objLoading.SetActive(false);
    if (_needUpdateUIRanking)
        StartRoutine(IEUpdateUIRank());
}

void PopupRankingCtrl::PlaceRow(RankingUserUICtrl& row, int32_t rank) const
{
    // With 30 rows, 5 promoted and 5 demoted, ranks 0 to 4 go up, 5 to 24 stay and 25 to 29 go
    // down. Should the two ends overlap, promotion wins because it is tested first.
    Object& section = rank < _numbRankUp               ? _listUserRankingUp
                    : rank < _numbUser - _numbRankDown ? _listUserRankingKeep
                                                       : _listUserRankingDown;
    row.GetObject().SetParent(section);
    row.SetVisible(true);
}

// While the player's own row is scrolled out of view, a copy of it stands at that edge of the list.
void PopupRankingCtrl::OnFixedUpdate()
{
    if (IsBuilding() || !_userRankInList)
        return;
    const Rect row = _userRankInList->GetWidget().CanvasBounds();
    const Rect view = _listView.CanvasBounds();
    // A smaller y is higher up here. Crossing an edge by a part of the row is enough to pin the
    // copy.
    if (row.min.y < view.min.y)
        PinTo(_userRankingPosTop);
    else if (row.max.y > view.max.y)
        PinTo(_userRankingPosBottom);
    else
        _userRanking.SetVisible(false);
}

void PopupRankingCtrl::PinTo(Object& pin)
{
    // Runs on each fixed update while the row is out of view, so the parent is changed only when
    // the edge changes.
    if (_userRanking.GetObject().Parent() != &pin)
        _userRanking.GetObject().SetParent(pin);
    _userRanking.SetVisible(true);
}

}
