/*
 * Draws one place of the standings, in a full row for the race popup and in a small cell for the
 * level popups. Both take a position in the opponents' list, turn it into a RacerView through
 * ViewOf, and fill their widgets from that. The place itself comes from rankIndex, which the owner
 * must set before UpdateUIData, because rank, medal and reward depend on it and not on the racer.
 */
#include "Features/LevelRace/LevelRaceRankUICtrl.h"

#include "BaseGame/Common/Utililities/YmoUtils.h"
#include "Engine/UI/Button.h"
#include "Features/LevelRace/LevelRaceManager.h"
#include "Features/Profile/ProfileManager.h"
#include "GameUI/PopupController.h"

namespace YmoGames::Mivora::inline LevelRace {

namespace {

constexpr int32_t MedalPlaces = 3;

// What a row shows of one racer, the player or an opponent.
struct RacerView {
    // The view borrows its strings instead of copying them. An opponent's name points into
    // listUser, so a view is for use within one update and must not be kept while that list can
    // change.
    const std::string& avatar;
    const std::string& name;
    int32_t point;
    int64_t time;
};

RacerView ViewOf(int32_t stt)
{
    const LevelRaceManager& race = *LevelRaceManager::Instance();
    const ProfileManager& profile = *ProfileManager::Instance();
    // An index outside the list stands for the player, whose points and time come from the race
    // record and whose name and avatar come from the profile. The standings use -1 for this.
    if (stt < 0 || stt >= std::ssize(race.dataModel.listUser))
        return {profile.configModel.AvatarOrFirst(profile.dataModel.avatar), profile.dataModel.username,
                race.dataModel.racePoint, race.dataModel.finishTime};
    const LevelRaceUserDbModel& opponent = race.dataModel.listUser[static_cast<size_t>(stt)];
    return {profile.configModel.AvatarOrFirst(opponent.avatar), opponent.name, opponent.point, opponent.time};
}

std::string PointText(int32_t point)
{
    return fmt::format("{}/{}", point, LevelRaceManager::Instance()->configModel.numbLevel);
}

bool HasFinished(int32_t point)
{
    return point >= LevelRaceManager::Instance()->configModel.numbLevel;
}

}

void LevelRaceRankUICtrl::OnCreate()
{
    Bind<Button>("iconReward").onClick.Add(*this, [this] { StartRoutine(IEShowRewardInfo()); });
}

void LevelRaceRankUICtrl::UpdateUIData(int32_t stt)
{
    const LevelRaceManager& race = *LevelRaceManager::Instance();
    // The reward belongs to the place, so it stays on this row when another racer takes the place.
    // A place without a reward entry, or with an empty one, hides the icon.
    const LevelRaceWinRewardCfModel* reward = race.configModel.RewardOf(rankIndex);
    _iconReward.SetActive(reward && !reward->listRwItem.empty());
    // The first three places wear their medals.
    const bool hasMedal = rankIndex < MedalPlaces;
    _imgMedal.SetVisible(hasMedal);
    _objRankPill.SetActive(!hasMedal);
    // Places count from 0 and pictures from 1: place 0 takes medal-1, place 2 takes medal-3, and
    // place 3 gets the pill instead.
    if (hasMedal)
        _imgMedal.SetPicture(fmt::format("medal-{}", rankIndex + 1));
    _txtRank.SetText(std::to_string(rankIndex + 1));

    const bool isUser = stt < 0;
    const RacerView racer = ViewOf(stt);
    _frameMatchUser.SetActive(isUser);
    _iconRewardClaimed.SetActive(isUser && race.dataModel.rewardClaimed);
    // The notice needs a race won in full and a reward not yet taken, so it never shows together
    // with the claimed mark.
    _notifyReward.SetActive(isUser && race.IsFinishedInFull() && !race.dataModel.rewardClaimed);
    _imgAvatar.SetPicture(racer.avatar);
    _txtUsername.SetText(racer.name);
    _txtPoint.SetText(PointText(racer.point));
    // A time is shown only once the racer has all the levels: in a race of 10 it is hidden at 9
    // points and appears at 10.
    _txtTime.GetObject().SetActive(HasFinished(racer.point));
    _txtTime.SetText(YmoUtils::FormatTimeMinuteSecond(racer.time));
    // The slider counts in levels, so 4 wins in a race of 10 set the value 4 on a range from 0 to
    // 10.
    _sliderProgress.SetRange(0, static_cast<float>(race.configModel.numbLevel));
    _sliderProgress.SetValue(static_cast<float>(racer.point));
}

// At the end of the frame, so that the tap that opens the bubble does not close it again.
Routine LevelRaceRankUICtrl::IEShowRewardInfo()
{
    co_await WaitEndOfFrame();
    // The place is read after the wait, so the bubble shows the reward of the place that the row
    // holds at that moment.
    if (const LevelRaceWinRewardCfModel* reward = LevelRaceManager::Instance()->configModel.RewardOf(rankIndex))
        PopupController::Instance()->OpenPopupRewardInfo(reward->listRwItem, _iconReward.WorldPosition(),
                                                         AnchorPos::Right);
}

void LevelRaceRankUIInGameCtrl::UpdateUIData(int32_t stt)
{
    const RacerView racer = ViewOf(stt);
    _frameMatchUser.SetActive(stt < 0);
    _imgAvatar.SetPicture(racer.avatar);
    _txtRank.SetText(std::to_string(rankIndex + 1));
    const bool finished = HasFinished(racer.point);
    // Points and time replace each other: the cell shows progress until the racer has finished,
    // and the finish time from then on.
    _txtPoint.GetObject().SetActive(!finished);
    _txtPoint.SetText(PointText(racer.point));
    _txtTime.GetObject().SetActive(finished);
    _txtTime.SetText(YmoUtils::FormatTimeMinuteSecond(racer.time));
}

}
