/*
 * Runs one race at a time against generated racers. StartNewRace draws the opponents and commits
 * the record, AddLevelPassed books the player's levels, and the race ends when the goal is reached
 * or CheckTimeOut finds the time up; ClaimReward and FinishRace then settle it. A tick each second
 * looks for a new day and the time limit. Opponents are not simulated: UpdateStandings reads their
 * progress from the tables by elapsed time. That needs listUser sorted by racer index, with each
 * index inside listFakeUser, which DrawOpponents and FitOpponents see to.
 */
#include "Features/LevelRace/LevelRaceManager.h"

#include "BaseGame/Common/LocalClock.h"
#include "BaseGame/Common/NetworkPause.h"
#include "BaseGame/Database/ConfigAsset.h"
#include "BaseGame/Firebase/FirebaseManager.h"
#include "BaseGame/GameManager.h"
#include "Engine/Runtime.h"
#include "Features/Profile/ProfileManager.h"
#include "Features/Quest/QuestManager.h"
#include "Features/Ranking/RankingManager.h"
#include "Gameplay/GameplayManager.h"

namespace YmoGames::Mivora::inline LevelRace {

LevelRaceManager::LevelRaceManager(Object& object)
    : FeatureManager(object)
    , configModel(LoadConfig<LevelRaceCfModel>(GetRuntime().assets, "levelrace"))
{
    // GenListFakeUser divides by these numbers, so they are checked before it runs.
    if (!configModel.IsPlayable())
        throw Error("config/levelrace.json describes a race that cannot be run");
    configModel.GenListFakeUser();
    // Runs ahead of the listeners, so that they find the notification flags up to date.
    _callbackUpdateTime.beforeInvoke = [this] { UpdateNotify(); };
    _callbackUpdateData.beforeInvoke = [this] { UpdateNotify(); };
}

void LevelRaceManager::ResetData()
{
    // The day of the last check is kept; clearing firstStart is enough to give the free race back
    // at once.
    dataModel.firstStart = false;
    dataModel.showNewRace = true;
    dataModel.inRace = false;
    dataModel.startTime = 0;
    dataModel.racePoint = 0;
    dataModel.finishTime = 0;
    dataModel.rewardClaimed = false;
    dataModel.listUser.clear();
    dataModel.raceVer = 1;
    Push();
    InvokeCallbackUpdateTime();
    InvokeCallbackUpdateData();
}

// A value that cannot be raced with is refused whole, and the race goes on with the numbers it had.
void LevelRaceManager::ReloadRemoteConfig()
{
    FirebaseManager& firebase = *FirebaseManager::Instance();
    if (firebase.GetRemoteConfigString(RemoteConfigKey::level_race_config).empty())
        return;
    firebase.ReadRemoteText(RemoteConfigKey::level_race_config, [this](const Json& json) {
        const auto remote = ReadJson<LevelRaceRemoteModel>(json);
        if (!remote)
            return false;
        // The work is done on a copy, tables included, so a refusal leaves configModel untouched
        // and numbers and tables change together.
        LevelRaceCfModel next = configModel;
        next.FromJson(*remote);
        if (!next.IsPlayable())
            return false;
        next.GenListFakeUser();
        configModel = std::move(next);
        return true;
    });
    // The saved race has to fit the new numbers before listeners read it: with fewer racers, an
    // opponent's index could lie past the new tables.
    RepairData();
    InvokeCallbackUpdateTime();
    InvokeCallbackUpdateData();
}

void LevelRaceManager::StartCheckResetDataNewDay()
{
    UpdateNotify();
    _stepCounter = configModel.timeStep;
    StartRoutine(IEEverySecond([this] { Tick(); }));
}

void LevelRaceManager::UpdateNotify()
{
    // Lit while today's free race is unused or a finished race waits for its result.
    hasNotify = !dataModel.firstStart || IsEnded();
    hasNotifyAd = !dataModel.inRace;
}

int64_t LevelRaceManager::TimeLeft() const
{
    // Goes negative once the time is up. A race of 18000 seconds started at 1000 has 17400 left at
    // 1600.
    return dataModel.startTime + configModel.existTime - Now();
}

bool LevelRaceManager::StartNewRace(bool afterAd)
{
    if (!IsNewRace() || (!afterAd && !IsFreeStart()))
        return false;
    // A start after an ad uses up the day's free race as well, if that was still open.
    dataModel.firstStart = true;
    dataModel.showNewRace = false;
    dataModel.inRace = true;
    dataModel.startTime = Now();
    dataModel.racePoint = 0;
    dataModel.finishTime = 0;
    dataModel.rewardClaimed = false;
    // Drawn before the commit, so that listeners already find the opponents of the new race.
    DrawOpponents();
    dataModel.raceVer = 1;
    Commit(_callbackUpdateData);
    QuestManager::Instance()->ChangeQuestCounter(QuestType::JoinLevelRace, 1);
    FirebaseManager::Instance()->LogEvent("level_race_start", "level",
                                          GameplayManager::Instance()->GetLevelLogFirebaseEvent());
    return true;
}

// A level won once the time is up belongs to no race, even before the clock has noticed; and a clock set back does
// not make a finish earlier than one already booked.
void LevelRaceManager::AddLevelPassed(int32_t value)
{
    // CheckTimeOut stands last because it does more than test: it closes a race that has run out
    // and commits that.
    if (!dataModel.inRace || IsFinishedInFull() || !CheckTimeOut())
        return;
    // The sum saturates before it is clamped, so it cannot wrap round. With a goal of 15, 14 + 3
    // becomes 15 and ends the race.
    AddSaturating(dataModel.racePoint, value);
    dataModel.racePoint = std::clamp(dataModel.racePoint, 0, configModel.numbLevel);
    dataModel.finishTime = std::max(dataModel.finishTime, Now() - dataModel.startTime);
    if (IsFinishedInFull())
        dataModel.inRace = false;
    Commit(_callbackUpdateData);
}

bool LevelRaceManager::ClaimReward(int32_t rank)
{
    // A race that ran out of time short of the goal pays nothing, whatever the rank, and neither
    // does a place beyond the reward list.
    if (!IsEnded() || !IsFinishedInFull() || dataModel.rewardClaimed || !configModel.RewardOf(rank))
        return false;
    // Booked before the items are given, so that a repeated call, even from a listener of this
    // commit, is turned away.
    dataModel.rewardClaimed = true;
    Commit(_callbackUpdateData);
    GameManager::Instance()->ClaimItem(configModel.RewardOf(rank)->ListRwItem(), CurrencyUsePos::level_race);
    return true;
}

bool LevelRaceManager::FinishRace(int32_t rank)
{
    if (!IsEnded())
        return false;
    // Ranks count from 0 here and from 1 in the log; the sum is taken in 64 bits so that the
    // largest rank cannot overflow.
    FirebaseManager::Instance()->LogEvent("level_race_complete",
                                          {{"level", GameplayManager::Instance()->GetLevelLogFirebaseEvent()},
                                           {"point", std::to_string(dataModel.racePoint)},
                                           {"duration", std::to_string(dataModel.finishTime)},
                                           {"rank", std::to_string(int64_t{rank} + 1)}});
    // From here on no race waits for its result, so a reward has to be claimed before this call.
    dataModel.showNewRace = true;
    Commit(_callbackUpdateData);
    return true;
}

void LevelRaceManager::SetShowNewRace(bool value)
{
    dataModel.showNewRace = value;
    Commit(_callbackUpdateData);
}

// The opponents stand fastest first, so their levels never rise down the list and their times for equal levels never
// fall: walking down it and slotting the player in once gives the ranking.
LevelRaceStandings LevelRaceManager::UpdateStandings()
{
    // Whole steps only: 100 seconds in, with steps of 15, is step 6, the state at second 90. A
    // clock set back before the start gives a negative step, which the lookup treats as the start.
    const int64_t step = (Now() - dataModel.startTime) / configModel.timeStep;
    std::vector<LevelRaceUserDbModel>& opponents = dataModel.listUser;
    LevelRaceStandings standings;
    size_t next = 0;
    // One place more than there are opponents, for the player. Each pass adds one row: an
    // opponent's position in listUser, or -1 for the player. With opponents at 5, 3 and 1 levels
    // and the player at 3, reached later than the second opponent, the rows are 0, 1, -1, 2 and
    // userRank is 2.
    for (size_t place = 0; place <= opponents.size(); ++place) {
        if (next < opponents.size()) {
            LevelRaceUserDbModel& opponent = opponents[next];
            const LevelRaceFakeUserCfModel& racer = configModel.listFakeUser[static_cast<size_t>(opponent.index)];
            opponent.point = racer.GetLevelByTime(step);
            opponent.time = racer.GetTimeByLevel(opponent.point);
            // On equal levels the earlier time wins, and an exact tie goes to the player. At the
            // start, with levels and times all 0, the player therefore stands first.
            const bool playerAhead = opponent.point < dataModel.racePoint
                                  || (opponent.point == dataModel.racePoint && opponent.time >= dataModel.finishTime);
            // Once the player has a place, the remaining opponents follow without another
            // comparison taking effect.
            if (standings.userRank >= 0 || !playerAhead) {
                standings.rows.push_back(static_cast<int32_t>(next++));
                continue;
            }
        }
        // Reached when the player beats the next opponent, or in the last pass when no opponent is
        // left; next stays put, so a beaten opponent takes the following place.
        standings.userRank = static_cast<int32_t>(place);
        standings.rows.push_back(-1);
    }
    return standings;
}

void LevelRaceManager::Tick()
{
    CheckNewDay();
    if (dataModel.inRace) {
        // Asked on each tick, not once per step, so that the end is noticed within about a second.
        // When it closes the race it has already notified the listeners, hence the check of
        // running below.
        const bool running = CheckTimeOut();
        // Counts ticks of a running race, so with a timeStep of 15 the standings are announced on
        // every fifteenth.
        if (--_stepCounter <= 0) {
            _stepCounter = configModel.timeStep;
            if (running)
                InvokeCallbackUpdateData();
        }
    }
    InvokeCallbackUpdateTime();
}

// Only a later day brings the free race back, so a clock set back gives none twice. A race over midnight runs on.
void LevelRaceManager::CheckNewDay()
{
    const LocalDay today = LocalDay::Today();
    // A new record holds year 0 and day 0, so its first check books today.
    if (today <= LocalDay{dataModel.year, dataModel.dayOfYear})
        return;
    dataModel.year = today.year;
    dataModel.dayOfYear = today.dayOfYear;
    dataModel.firstStart = false;
    Commit(_callbackUpdateData);
}

// Tells whether the race still runs, and closes it if its time is up. With 18000 seconds it runs
// at 17999 and is over at 18000.
bool LevelRaceManager::CheckTimeOut()
{
    if (!dataModel.inRace)
        return false;
    if (Now() - dataModel.startTime < configModel.existTime)
        return true;
    // Cleared before the commit, so that a listener that asks again gets false without a second
    // commit.
    dataModel.inRace = false;
    Commit(_callbackUpdateData);
    return false;
}

// Of the racers drawn the slowest stays out, and the others line up fastest first.
void LevelRaceManager::DrawOpponents()
{
    // Cleared first, because DrawFreeRacers passes over racers that listUser still names.
    dataModel.listUser.clear();
    std::vector<int32_t> drawn = DrawFreeRacers(static_cast<size_t>(configModel.numbUser));
    std::ranges::sort(drawn);
    // With 5 places, 5 racers are drawn and the highest index, the slowest, is dropped, which
    // leaves 4 opponents. A playable configuration has at least two places and as many racers, so
    // there is one to drop.
    drawn.pop_back();
    for (const int32_t index : drawn)
        dataModel.listUser.push_back(MakeOpponent(index));
}

// A record from another device or an older configuration keeps its opponents where it can: each follows a racer that
// exists, none twice, fastest first, and there are as many as the race has places for.
void LevelRaceManager::FitOpponents()
{
    std::vector<LevelRaceUserDbModel>& opponents = dataModel.listUser;
    const auto racers = static_cast<int32_t>(configModel.listFakeUser.size());
    std::vector<bool> taken(static_cast<size_t>(racers), false);
    // The first opponent to name a racer keeps it. Of the indexes 7, 7 and 250 among 200 racers,
    // just the first 7 stays.
    std::erase_if(opponents, [&](const LevelRaceUserDbModel& opponent) {
        const bool fits = opponent.index >= 0 && opponent.index < racers && !taken[static_cast<size_t>(opponent.index)];
        if (fits)
            taken[static_cast<size_t>(opponent.index)] = true;
        return !fits;
    });
    std::ranges::sort(opponents, {}, &LevelRaceUserDbModel::index);
    const auto wanted = static_cast<size_t>(configModel.NumbOpponent());
    // Sorted by now, so the cut takes the slowest.
    if (opponents.size() > wanted)
        opponents.resize(wanted);
    if (opponents.size() < wanted) {
        // The draw is complete before the loop adds its first opponent, and it leaves out the
        // racers kept above, so none comes twice. New ones land at the end, hence the second sort.
        for (const int32_t index : DrawFreeRacers(wanted - opponents.size()))
            opponents.push_back(MakeOpponent(index));
        std::ranges::sort(opponents, {}, &LevelRaceUserDbModel::index);
    }
    const auto avatars = static_cast<int32_t>(ProfileManager::Instance()->configModel.listAvatar.size());
    for (LevelRaceUserDbModel& opponent : opponents) {
        // The avatar list may be shorter than when the record was saved; an index outside it falls
        // back to the first.
        if (opponent.avatar < 0 || opponent.avatar >= avatars)
            opponent.avatar = 0;
    }
}

LevelRaceUserDbModel LevelRaceManager::MakeOpponent(int32_t index) const
{
    // Level and time stay 0 until UpdateStandings looks them up.
    LevelRaceUserDbModel opponent{.index = index, .avatar = 0, .name = DrawName(), .point = 0, .time = 0};
    const auto avatars = static_cast<int>(ProfileManager::Instance()->configModel.listAvatar.size());
    opponent.avatar = GetRuntime().random.Range(0, avatars);
    return opponent;
}

// The race's opponents go by the same names as the league's.
std::string LevelRaceManager::DrawName() const
{
    return RankingManager::Instance()->configModel.RandomFakeName(GetRuntime().random);
}

// Each draw takes one of the racers still free, each as likely as the others, so it always ends.
std::vector<int32_t> LevelRaceManager::DrawFreeRacers(size_t count) const
{
    std::vector<int32_t> free;
    for (const LevelRaceFakeUserCfModel& racer : configModel.listFakeUser) {
        if (std::ranges::find(dataModel.listUser, racer.index, &LevelRaceUserDbModel::index)
            == dataModel.listUser.end())
            free.push_back(racer.index);
    }
    std::vector<int32_t> drawn;
    // Stops early when no racer is free, so the result may be shorter than count.
    while (drawn.size() < count && !free.empty()) {
        const auto at = static_cast<size_t>(GetRuntime().random.Range(0, static_cast<int>(free.size())));
        drawn.push_back(free[at]);
        // The last free racer fills the gap, which spares shifting the rest: from 3, 8, 9, drawing
        // 3 leaves 9, 8. The order of the result is random, so callers sort.
        free[at] = free.back();
        free.pop_back();
    }
    return drawn;
}

void LevelRaceManager::Repair()
{
    RepairTimes(dataModel.startTime, dataModel.finishTime);
    // Clamped before IsFinishedInFull is asked: 12 levels under a goal lowered to 10 become 10,
    // and the race counts as finished.
    dataModel.racePoint = std::clamp(dataModel.racePoint, 0, configModel.numbLevel);
    if (dataModel.inRace) {
        dataModel.showNewRace = false;
        dataModel.inRace = !IsFinishedInFull();
    }
    // Without a race the opponents do not matter, since StartNewRace draws new ones.
    if (IsNewRace())
        return;
    // Only a running race is drawn again; one that waits for its result keeps the opponents it was
    // run against, as far as FitOpponents can.
    if (dataModel.inRace && dataModel.raceVer <= 0) {
        DrawOpponents();
        dataModel.raceVer = 1;
    }
    FitOpponents();
}

}
