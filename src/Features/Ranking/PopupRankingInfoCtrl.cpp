/*
 * Fills the ladder of tiers while it is hidden and then reveals it step by step. Open binds the
 * objects of each tier, dresses them from the configuration and hands IEReveal to the popup's
 * opening as its callback. The close button appears last and leads back to the league popup,
 * carrying along whether this all began at the start of play.
 */
#include "Features/Ranking/PopupRankingInfoCtrl.h"

#include "Engine/Tween/Tweens.h"
#include "Features/Ranking/PopupRankingCtrl.h"
#include "Features/Ranking/RankingManager.h"
#include "Features/Ranking/RankingTexts.h"
#include "GameUI/PopupController.h"

namespace YmoGames::Mivora::inline Ranking {

namespace {

// A pop takes longer than the gap to the next, so neighbouring pops overlap and the ladder seems
// to flow.
constexpr float PopTime = 0.25f;
constexpr float PopGap = 0.1f;

}

void PopupRankingInfoCtrl::Open(bool openFromStart)
{
    _openFromStart = openFromStart;
    // The lists are indexed by tier number and only ever appended to, so Open is meant to run once
    // for each popup.
    for (int32_t rank = 0; rank < RankingTierCount; ++rank) {
        _listRank.push_back(&Bind(fmt::format("rank{}", rank)));
        _listIconRank.push_back(&Bind<Image>(fmt::format("iconRank{}", rank)));
        _listTxtRankName.push_back(&Bind<Text>(fmt::format("txtRankName{}", rank)));
        _listRank.back()->SetActive(false);
    }

    const RankingManager& league = *RankingManager::Instance();
    for (const RankingByRankCfModel& tier : league.configModel.listRankConfig) {
        const auto rank = static_cast<size_t>(tier.rank);
        _listIconRank[rank]->SetPicture(tier.icon);
        _listTxtRankName[rank]->SetText(std::string(TierName(tier.rank)));
        _listTxtRankName[rank]->brush = Brush(tier.NameColor());
    }

    // The player's own rung stands out in the league's colour.
    Object& current = *_listRank[static_cast<size_t>(league.CurrentTier().rank)];
    current.Get<Image>()->SetPicture("card-league");
    _userPos.SetActive(false);
    // As a child of the slot, the marker sits at the player's rung without a position having to be
    // computed.
    _userPos.SetParent(*current.Find("userSlot"));
    _objDes.SetActive(false);
    _btnClose.SetActive(false);
    OnTap("btnClose", [this] { Close(); });
    popupCtrl.Open(PopupAction::OpenScale, [this] { StartRoutine(IEReveal()); });
}

void PopupRankingInfoCtrl::Close()
{
    OpenPopup<PopupRankingCtrl>(_openFromStart);
    popupCtrl.CloseScale();
}

Routine PopupRankingInfoCtrl::IEReveal()
{
    // With six tiers, the marker and the description, eight gaps of 0.1 seconds pass before the
    // close button shows.
    for (Object* rank : _listRank)
        co_await IEPopIn(*rank);
    co_await IEPopIn(_userPos);
    co_await IEPopIn(_objDes);
    _btnClose.SetActive(true);
    _btnClose.scale = Vec3(0);
    ScaleTo(_btnClose, 1, PopTime);
}

Routine PopupRankingInfoCtrl::IEPopIn(Object& object)
{
    object.SetActive(true);
    // Set to zero in the same frame as the activation, so the object does not flash at full size.
    // The routine then waits for the gap only and not for the end of the scaling.
    object.scale = Vec3(0);
    ScaleTo(object, 1, PopTime);
    co_await WaitSeconds(PopGap);
}

}
