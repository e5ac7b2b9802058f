/*
 * Fills and draws one row of the league list from the league's and the profile's current data.
 * UpdateUIData stores the position, which the reward bubble later uses to look up its prize, and
 * picks the card through ShowFrame. It copies values once, so the row changes only when it is
 * filled again, while OnUpdate checks each frame whether the row is in view.
 */
#include "Features/Ranking/RankingUserUICtrl.h"

#include "Engine/UI/Button.h"
#include "Features/Profile/ProfileManager.h"
#include "Features/Ranking/RankingManager.h"
#include "GameUI/PopupController.h"

namespace YmoGames::Mivora::inline Ranking {

namespace {

// The first three places wear the colours of medals.
constexpr std::array MedalColors = {Color{1.f, 0.8f, 0.22f, 1.f}, Color{0.82f, 0.87f, 0.95f, 1.f},
                                    Color{0.93f, 0.6f, 0.38f, 1.f}};

}

void RankingUserUICtrl::OnCreate()
{
    _iconReward.Get<Button>()->onClick.Add(*this, [this] { ShowRewardInfo(); });
}

void RankingUserUICtrl::UpdateUIData(int32_t rank, int32_t stt)
{
    _rank = rank;
    // Positions count from 0 and are shown from 1, so 0 reads "1".
    _txtRankIndex.SetText(rank < 0 ? "?" : std::to_string(rank + 1));
    const bool hasMedal = rank >= 0 && rank < std::ssize(MedalColors);
    _imgMedal.GetObject().SetActive(hasMedal);
    if (hasMedal)
        _imgMedal.brush = Brush(MedalColors[rank]);

    const RankingManager& league = *RankingManager::Instance();
    const RankingByRankCfModel& tier = league.CurrentTier();
    const ProfileCfModel& avatars = ProfileManager::Instance()->configModel;
    if (stt == Player) {
        const ProfileDbModel& profile = ProfileManager::Instance()->dataModel;
        ShowFrame(true, false, false);
        _notifyReward.SetActive(league.IsEnded());
        _imgAvatar.SetPicture(avatars.AvatarOrFirst(profile.avatar));
        _txtUsername.SetText(profile.username);
        _txtPoint.SetText(std::to_string(league.dataModel.curPoint));
        return;
    }

    const std::vector<RankingUserDbModel>& opponents = league.dataModel.listUser;
    if (stt < 0 || stt >= std::ssize(opponents))
        return;
    const RankingUserDbModel& opponent = opponents[stt];
    // The check for a known position matters because Promotes(-1) would hold for a tier that
    // promotes anyone. With 100 rows and 30 places each way, 0 to 29 are promoted and 70 to 99
    // demoted.
    ShowFrame(false, rank >= 0 && tier.Promotes(rank), rank >= 0 && tier.Demotes(rank));
    _notifyReward.SetActive(false);
    _imgAvatar.SetPicture(avatars.AvatarOrFirst(opponent.avatar));
    _txtUsername.SetText(opponent.name);
    // Shows the stored score and does not work it out, so the list must write it before filling
    // the row.
    _txtPoint.SetText(std::to_string(opponent.point));
}

void RankingUserUICtrl::ShowFrame(bool isPlayer, bool promotes, bool demotes)
{
    _shownFrame = isPlayer ? Frame::MatchUser : promotes ? Frame::RankUp : demotes ? Frame::RankDown : Frame::None;
    // Indexed by Frame, so the order must match the enum: None, RankUp, RankDown, MatchUser.
    constexpr std::array Cards = {"card-cream", "card-green", "card-red", "card-gold"};
    _frame.SetPicture(Cards[static_cast<size_t>(_shownFrame)]);
}

void RankingUserUICtrl::ShowRewardInfo()
{
    // Without a known position GetRwItem would clamp -1 to 0 and show the first place's prize.
    if (_rank >= 0)
        StartRoutine(IEShowRewardInfo());
}

// A frame later, so that the tap that asks for the bubble is not the one that closes it.
Routine RankingUserUICtrl::IEShowRewardInfo()
{
    co_await WaitEndOfFrame();
    const RankingByRankCfModel& tier = RankingManager::Instance()->CurrentTier();
    PopupController::Instance()->OpenPopupRewardInfo(tier.GetRwItem(_rank).ListRwItem(), _iconReward.WorldPosition(),
                                                     AnchorPos::Right);
}

// Rows far outside the view keep their place in the list but draw nothing.
void RankingUserUICtrl::OnUpdate(float)
{
    if (!_view)
        return;
    const Rect row = _widget.CanvasBounds();
    const Rect view = _view->CanvasBounds();
    // Touching edges count as visible. Only this object is switched, so the row keeps updating and
    // can show its content again.
    _objRankHide.SetActive(row.max.y >= view.min.y && row.min.y <= view.max.y);
}

}
