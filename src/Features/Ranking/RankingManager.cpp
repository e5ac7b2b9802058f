/*
 * Runs the player's league week and hands over from one week to the next. A tick each second tells
 * listeners about the time and the standings; points go to the running week, or are held once it
 * has ended. FinishLeague turns a final position into rewards and starts the next league, whose
 * tier and first points NextLeague works out from the old record. Opponents carry a template
 * number, and their scores follow from that and the time since startTime. PointOf relies on
 * FitOpponents to keep those numbers valid for the current tier.
 */
#include "Features/Ranking/RankingManager.h"

#include "BaseGame/Common/LocalClock.h"
#include "BaseGame/Common/NetworkPause.h"
#include "BaseGame/Database/ConfigAsset.h"
#include "BaseGame/Firebase/FirebaseManager.h"
#include "Engine/Runtime.h"
#include "Features/Profile/ProfileManager.h"
#include "Gameplay/GameplayManager.h"

namespace YmoGames::Mivora::inline Ranking {

namespace {

// The opponent draw gives a template to at most this many opponents, unless the tier has too few templates for that.
constexpr int32_t MostUsesOfTemplate = 4;

// Local midnight is never skipped or repeated by a change of summer time, so the offset found near it is the one at it.
UnixTime ToUnixTime(YmoUtils::LocalTime local)
{
    // The first lookup treats the wall time as UTC, which can land on the wrong side of a clock
    // change; the second uses the corrected instant. At UTC+2 a wall time of 7200 gives the guess
    // 0, and the offset there gives 0 again.
    const int64_t wall = local.time_since_epoch().count();
    const UnixTime guess = wall - Services().clock.UtcOffsetAt(wall);
    return wall - Services().clock.UtcOffsetAt(guess);
}

UnixTime WeekStart(UnixTime now)
{
    return ToUnixTime(RankingCfModel::GetStartOfWeek(ToLocalTime(now)));
}

UnixTime WeekEnd(UnixTime now)
{
    return ToUnixTime(RankingCfModel::GetEndOfWeek(ToLocalTime(now)));
}

// Counted in calendar weeks, so that a week an hour short after a change of summer time is still a week.
int64_t WeeksBetween(UnixTime earlier, UnixTime later)
{
    using namespace std::chrono;
    // Rounds to the nearest week: 7 days give (7 + 3) / 7 = 1, 4 days also give 1, and 3 days give
    // 0. A later date that precedes the earlier one counts as 0.
    const int64_t days =
        (floor<std::chrono::days>(ToLocalTime(later)) - floor<std::chrono::days>(ToLocalTime(earlier))).count();
    return days >= 0 ? (days + 3) / 7 : 0;
}

int32_t ClampRank(int64_t rank)
{
    // The 64-bit argument lets NextLeague subtract a long absence from a tier before the result is
    // narrowed.
    return static_cast<int32_t>(std::clamp<int64_t>(rank, 0, RankingTierCount - 1));
}

std::string TierName(int32_t rank)
{
    return std::string(NameOf(static_cast<RankingTier>(ClampRank(rank))));
}

}

RankingManager::RankingManager(Object& object)
    : FeatureManager(object)
    , configModel(LoadConfig<RankingCfModel>(GetRuntime().assets, "ranking"))
{
    // Shipped settings that fail this check throw, whereas ReloadRemoteConfig merely refuses a
    // remote set that fails it.
    if (const auto complaint = configModel.Complaint())
        throw Error("config/ranking.json cannot run a league: {}", *complaint);
    if (configModel.listFakeName.empty())
        throw Error("config/ranking.json names no opponents");
    configModel.GenFakeUsers();
    _callbackTimer.beforeInvoke = [this] { UpdateNotify(); };
    _callbackRanking.beforeInvoke = [this] { UpdateNotify(); };
}

// The first league starts in the lowest tier whatever the position: its old week ended in 1970.
void RankingManager::ResetData()
{
    constexpr int32_t FirstPosition = 100;
    dataModel = RankingDbModel();
    dataModel.rankVer = RankingDbModel::Version;
    Push();
    StartNewLeague(FirstPosition);
    InvokeCallbackTimer();
    InvokeCallbackRanking();
}

// A remote value changes the tiers' sizes and rewards, never a running league: its opponents are only made to fit.
void RankingManager::ReloadRemoteConfig()
{
    FirebaseManager& firebase = *FirebaseManager::Instance();
    if (firebase.GetRemoteConfigString(RemoteConfigKey::ranking_config).empty())
        return;
    firebase.ReadRemoteText(RemoteConfigKey::ranking_config, [this](const Json& json) {
        const auto remote = ReadJson<RankingRemoteModel>(json);
        if (!remote)
            return false;
        // The remote values go into a copy, so a refused set leaves the configuration in use
        // untouched.
        RankingCfModel candidate = configModel;
        candidate.FromJson(*remote);
        if (const auto complaint = candidate.Complaint()) {
            Log::Warning("ranking_config cannot run a league: {}", *complaint);
            return false;
        }
        configModel = std::move(candidate);
        return true;
    });
    RepairData();
    InvokeCallbackTimer();
    InvokeCallbackRanking();
}

void RankingManager::StartUpdateTimer()
{
    UpdateNotify();
    StartRoutine(IEEverySecond([this] { Tick(); }));
}

void RankingManager::Tick()
{
    InvokeCallbackTimer();
    const UnixTime now = Now();
    if (now < dataModel.endTime) {
        if (now % RefreshSeconds == 0)
            InvokeCallbackRanking();
    } else if (!_invokeUpdateEndRank) {
        // StartNewLeague clears this flag, so the end is announced once and not every second while
        // the league waits.
        _invokeUpdateEndRank = true;
        InvokeCallbackRanking();
    }
}

void RankingManager::AddPoint(int32_t point)
{
    // Once the week is over curPoint stays fixed, so held points cannot improve the position that
    // is about to be rewarded.
    Increase(IsEnded() ? dataModel.tempPoint : dataModel.curPoint, point);
    InvokeCallbackRanking();
}

RankingManager::Next RankingManager::NextLeague(int32_t userRank) const
{
    const RankingByRankCfModel& old = CurrentTier();
    // With 30 promoted places, position 10 in tier 2 leads to tier 3. Finishing in the third week
    // after the end gives weeks = 3 and absence = 2, so the tier becomes 1 and the held points are
    // lost.
    const int32_t change = old.Promotes(userRank) ? 1 : old.Demotes(userRank) ? -1 : 0;
    const int64_t weeks = WeeksBetween(dataModel.endTime, WeekEnd(Now()));
    // Finishing in the week after the end costs nothing; each further week away costs a tier and the held points.
    const int64_t absence = std::max<int64_t>(weeks - 1, 0);
    // The inner clamp must come before the subtraction, or a promotion out of the top tier would
    // pay for a missed week: tier 5, promoted and one week late, gives 4 and not 5.
    const int32_t rank = ClampRank(int64_t{ClampRank(dataModel.curRank + change)} - absence);
    const bool keepsPoints = dataModel.tempPoint > 0 && absence == 0;
    return {static_cast<RankingTier>(rank), keepsPoints ? dataModel.tempPoint : 0};
}

void RankingManager::StartNewLeague(int32_t userRank)
{
    _invokeUpdateEndRank = false;
    // Must run before the assignments below, because it reads the old tier, the old endTime and
    // tempPoint.
    const Next next = NextLeague(userRank);
    const UnixTime now = Now();
    dataModel.startTime = WeekStart(now);
    dataModel.endTime = WeekEnd(now);
    dataModel.curRank = static_cast<int32_t>(next.rank);
    dataModel.curPoint = next.points;
    dataModel.tempPoint = 0;
    // Draws from the templates of CurrentTier, so curRank must already hold the new tier.
    DrawOpponents();
    dataModel.rankVer = RankingDbModel::Version;
    Commit(_callbackRanking);

    const std::string rank = TierName(dataModel.curRank);
    FirebaseManager& firebase = *FirebaseManager::Instance();
    firebase.LogEvent("ranking_start",
                      {{"level", GameplayManager::Instance()->GetLevelLogFirebaseEvent()}, {"rank", rank}});
    firebase.SetUserProperty("ranking", rank);
}

void RankingManager::FinishCurLeague(int32_t top) const
{
    FirebaseManager::Instance()->LogEvent("ranking_finish",
                                          {{"level", GameplayManager::Instance()->GetLevelLogFirebaseEvent()},
                                           {"point", std::to_string(dataModel.curPoint)},
                                           {"top", std::to_string(top)},
                                           {"rank", TierName(dataModel.curRank)}});
}

std::optional<RewardList> RankingManager::FinishLeague(int32_t userRank)
{
    if (!IsEnded())
        return std::nullopt;
    const RankingByRankCfModel& old = CurrentTier();
    userRank = std::clamp(userRank, 0, old.numbUser - 1);
    // The reward and the report need the old tier and points, so both come before StartNewLeague.
    // That call moves endTime ahead of now, which is why a second call returns nothing.
    RewardList rewards = old.GetRwItem(userRank).ListRwItem();
    FinishCurLeague(userRank);
    StartNewLeague(userRank);
    return rewards;
}

int32_t RankingManager::ScoreStep(UnixTime now) const
{
    // 5400 seconds into the week is step 3. The step goes on growing after the end, but
    // GetPointByTime holds it at the template's last one.
    return Saturate<int32_t>((now - dataModel.startTime) / ScoreStepSeconds);
}

int32_t RankingManager::PointOf(const RankingUserDbModel& opponent, int32_t step) const
{
    return CurrentTier().listFakeUser[opponent.index].GetPointByTime(step);
}

int32_t RankingManager::UserRank(UnixTime now) const
{
    // Only opponents strictly ahead count: with 100 points against 120, 100 and 80 the player is
    // at position 1.
    const int32_t step = ScoreStep(now);
    const auto above = std::ranges::count_if(dataModel.listUser, [&](const RankingUserDbModel& opponent) {
        return PointOf(opponent, step) > dataModel.curPoint;
    });
    return static_cast<int32_t>(above);
}

void RankingManager::Repair()
{
    dataModel.curRank = ClampRank(dataModel.curRank);
    if (dataModel.rankVer <= 0) {
        DrawOpponents();
        dataModel.rankVer = RankingDbModel::Version;
    }
    FitOpponents();
    UpdateNotify();
}

void RankingManager::DrawOpponents()
{
    dataModel.listUser.clear();
    FitOpponents();
}

// A template is drawn uniformly among those that are not yet used up, which is drawing again until one is free, but
// it always ends. Opponents already there keep their names and their templates where these still fit.
void RankingManager::FitOpponents()
{
    const RankingByRankCfModel& tier = CurrentTier();
    std::vector<RankingUserDbModel>& users = dataModel.listUser;
    Random& random = GetRuntime().random;
    // The list is sorted by template, so cutting its tail would remove the lowest templates;
    // random removal thins the whole range.
    while (std::ssize(users) > tier.Opponents())
        users.erase(users.begin() + random.Range(0, static_cast<int>(users.size())));

    const auto templates = static_cast<int32_t>(tier.listFakeUser.size());
    // The second term rounds up, so that the templates together have room for every opponent and a
    // draw always finds one open. 99 opponents and 500 templates keep the limit of 4; with 20
    // templates it rises to (99 + 19) / 20 = 5. There must be at least one template.
    const int32_t mostUses = std::max(MostUsesOfTemplate, (tier.Opponents() + templates - 1) / templates);
    std::vector<int32_t> uses(templates, 0);
    // These point into users, so the vector must not grow until each of them has its new template.
    std::vector<RankingUserDbModel*> unplaced;
    for (RankingUserDbModel& user : users) {
        if (user.index >= 0 && user.index < templates && uses[user.index] < mostUses)
            ++uses[user.index];
        else
            unplaced.push_back(&user);
    }
    std::vector<int32_t> open;
    for (int32_t index = 0; index < templates; ++index) {
        if (uses[index] < mostUses)
            open.push_back(index);
    }
    const auto draw = [&] {
        const auto pick = static_cast<size_t>(random.Range(0, static_cast<int>(open.size())));
        const int32_t index = open[pick];
        // A used-up template is overwritten by the last open one, which removes it without
        // shifting the rest; the order of open does not matter to a uniform draw.
        if (++uses[index] == mostUses) {
            open[pick] = open.back();
            open.pop_back();
        }
        return index;
    };
    for (RankingUserDbModel* user : unplaced)
        user->index = draw();

    const int avatars = static_cast<int>(ProfileManager::Instance()->configModel.listAvatar.size());
    users.reserve(tier.Opponents());
    while (std::ssize(users) < tier.Opponents()) {
        const int32_t index = draw();
        std::string name = configModel.RandomFakeName(random);
        users.push_back({.index = index, .avatar = random.Range(0, avatars), .name = std::move(name), .point = 0});
    }
    for (RankingUserDbModel& user : users) {
        if (user.avatar < 0 || user.avatar >= avatars)
            user.avatar = random.Range(0, avatars);
    }
    // The sort may swap opponents that share a template, so a list already in order is left alone
    // and keeps its row numbers.
    if (!std::ranges::is_sorted(users, std::ranges::greater(), &RankingUserDbModel::index))
        std::ranges::sort(users, std::ranges::greater(), &RankingUserDbModel::index);
}

}
