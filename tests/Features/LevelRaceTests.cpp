#include "Features/LevelRace/LevelRaceManager.h"
#include "Features/Profile/ProfileManager.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

constexpr int64_t Hour = 60 * 60;

// The numbers with which a race is described where nothing else is said.
LevelRaceCfModel ClassicRace()
{
    LevelRaceCfModel config;
    config.GenListFakeUser();
    return config;
}

// A racer that has `levels` levels from the start and reached them at second `at`.
LevelRaceFakeUserCfModel FixedRacer(int32_t index, int32_t levels, int32_t at)
{
    return {.index = index, .listTimeToLevel = {levels}, .listLevelToTime = std::vector<int32_t>(16, at)};
}

class LevelRaceTest : public GameFixture {
protected:
    // A player for whom the race is open, at home.
    void StartRacer() { StartAtHomeAfterAd(14); }

    static LevelRaceManager& Race() { return *LevelRaceManager::Instance(); }
    static LevelRaceDbModel& Record() { return Race().dataModel; }

    // A running race that started that many seconds ago, with the player's levels and last win.
    void SetRace(int64_t startedAgo, int32_t points, int64_t finishTime)
    {
        ASSERT_TRUE(Race().StartNewRace(true));
        Record().startTime = driver->Now() - startedAgo;
        Record().racePoint = points;
        Record().finishTime = finishTime;
    }

    // Racers with fixed progress take the places of the opponents, fastest first.
    void SetOpponents(std::vector<LevelRaceFakeUserCfModel> racers)
    {
        Record().listUser.clear();
        for (size_t i = 0; i < racers.size(); ++i) {
            racers[i].index = static_cast<int32_t>(i);
            Record().listUser.push_back({.index = static_cast<int32_t>(i), .avatar = 0, .name = "Rival"});
        }
        for (size_t i = racers.size(); i < Race().configModel.listFakeUser.size(); ++i)
            racers.push_back(FixedRacer(static_cast<int32_t>(i), 0, 0));
        Race().configModel.listFakeUser = std::move(racers);
    }
};

}

TEST(LevelRaceConfigTest, RacersFollowTheirTablesToTheSecond)
{
    const LevelRaceCfModel config = ClassicRace();
    ASSERT_EQ(config.listFakeUser.size(), 200u);
    const LevelRaceFakeUserCfModel& fastest = config.listFakeUser[0];
    const LevelRaceFakeUserCfModel& slowest = config.listFakeUser[199];
    EXPECT_EQ(fastest.listTimeToLevel.size(), 1200u);
    EXPECT_EQ(fastest.GetLevelByTime(50), 6);
    EXPECT_EQ(fastest.GetLevelByTime(100), 12);
    EXPECT_EQ(fastest.GetLevelByTime(119), 14);
    EXPECT_EQ(fastest.GetLevelByTime(120), 15);
    EXPECT_EQ(slowest.GetLevelByTime(50), 1);
    EXPECT_EQ(
        std::vector(config.listFakeUser[1].listLevelToTime.begin(), config.listFakeUser[1].listLevelToTime.begin() + 4),
        (std::vector<int32_t>{0, 122, 244, 367}));
    EXPECT_EQ(slowest.GetTimeByLevel(14), 8366);

    // A racer that has won every level reached the last of them, not the one before.
    EXPECT_EQ(fastest.GetTimeByLevel(15), 1800);
    EXPECT_EQ(fastest.GetLevelByTime(-3), 0);
    EXPECT_EQ(fastest.GetLevelByTime(99'999), 15);
}

TEST(LevelRaceConfigTest, NumbersThatCannotBeRacedAreRefused)
{
    EXPECT_TRUE(ClassicRace().IsPlayable());
    const std::vector<std::function<void(LevelRaceCfModel&)>> breaks{
        [](auto& c) { c.numbFakeUser = c.numbUser - 1; },
        [](auto& c) { c.timeStep = 0; },
        [](auto& c) { c.timeStep = c.existTime + 1; },
        [](auto& c) { c.numbLevel = 0; },
        [](auto& c) { c.numbUser = 1; },
        [](auto& c) { c.minTime = 0; },
        [](auto& c) { c.maxTime = c.minTime - 1; },
        [](auto& c) { c.existTime = 1 << 30, c.timeStep = 1; },
    };
    for (size_t i = 0; i < breaks.size(); ++i) {
        LevelRaceCfModel config = ClassicRace();
        breaks[i](config);
        EXPECT_FALSE(config.IsPlayable()) << "case " << i;
    }
    // A document without its keys reads as zeros, which is no race.
    EXPECT_FALSE(ReadJson<LevelRaceRemoteModel>(*Json::Parse(R"({"rw": []})"))->ToModel().IsPlayable());
}

TEST_F(LevelRaceTest, TheFreeRaceIsOncePerDayAndNoRaceStartsTwice)
{
    StartRacer();
    EXPECT_TRUE(Race().hasNotify);
    ASSERT_TRUE(Race().StartNewRace(false));
    EXPECT_TRUE(Record().inRace);
    EXPECT_EQ(Record().listUser.size(), 4u);
    EXPECT_FALSE(Race().hasNotify);
    EXPECT_FALSE(Race().hasNotifyAd);
    EXPECT_THAT(Events("level_race_start"), ElementsAre(R"({"level":"15"})"));

    // No second start, free or advertised, while one runs; and none free on the same day after it.
    EXPECT_FALSE(Race().StartNewRace(true));
    Race().AddLevelPassed(Race().configModel.numbLevel);
    ASSERT_TRUE(Race().FinishRace(0));
    EXPECT_FALSE(Race().FinishRace(0));
    EXPECT_FALSE(Race().StartNewRace(false));
    EXPECT_TRUE(Race().hasNotifyAd);
    EXPECT_FALSE(Race().hasNotify);
    EXPECT_TRUE(Race().StartNewRace(true));
}

TEST_F(LevelRaceTest, OpponentsAreDistinctFastestFirstAndTheDrawAlwaysEnds)
{
    StartRacer();
    const auto avatars = std::ssize(ProfileManager::Instance()->configModel.listAvatar);
    for (const int32_t racers : {200, 5}) {
        Race().configModel.numbFakeUser = racers;
        Race().configModel.GenListFakeUser();
        for (int round = 0; round < 20; ++round) {
            Record().showNewRace = true;
            Record().inRace = false;
            ASSERT_TRUE(Race().StartNewRace(true));
            const auto& opponents = Record().listUser;
            ASSERT_EQ(opponents.size(), 4u);
            EXPECT_TRUE(std::ranges::is_sorted(opponents, std::less<>(), &LevelRaceUserDbModel::index));
            EXPECT_EQ(std::ranges::adjacent_find(opponents, {}, &LevelRaceUserDbModel::index), opponents.end());
            for (const LevelRaceUserDbModel& opponent : opponents) {
                EXPECT_GE(opponent.index, 0);
                EXPECT_LT(opponent.index, racers);
                EXPECT_FALSE(opponent.name.empty());
                EXPECT_GE(opponent.avatar, 0);
                EXPECT_LT(opponent.avatar, avatars);
            }
            // With as many racers as places, the slowest is the one left out.
            if (racers == 5)
                EXPECT_EQ(opponents.back().index, 3);
        }
    }
}

TEST_F(LevelRaceTest, LevelsCountOnlyWithinTheRaceAndItsTime)
{
    StartRacer();
    Race().AddLevelPassed(1);
    EXPECT_EQ(Record().racePoint, 0);

    SetRace(600, 0, 0);
    Race().AddLevelPassed(1);
    EXPECT_EQ(Record().racePoint, 1);
    EXPECT_EQ(Record().finishTime, 600);

    // A clock set back makes no finish earlier than one booked.
    driver->MoveClock(-300);
    Race().AddLevelPassed(1);
    EXPECT_EQ(Record().racePoint, 2);
    EXPECT_EQ(Record().finishTime, 600);

    // The last level ends the race in full; more change nothing and write nothing.
    driver->MoveClock(900);
    Race().AddLevelPassed(Race().configModel.numbLevel);
    EXPECT_EQ(Record().racePoint, Race().configModel.numbLevel);
    EXPECT_EQ(Record().finishTime, 1200);
    EXPECT_FALSE(Record().inRace);
    Wait(0.2);
    const Json saved = ReadRecord("LevelRaceDbModel");
    Race().AddLevelPassed(1);
    Wait(0.2);
    EXPECT_EQ(ReadRecord("LevelRaceDbModel"), saved);
    EXPECT_EQ(Record().racePoint, Race().configModel.numbLevel);
}

TEST_F(LevelRaceTest, AWinAfterTheRaceTimeEndsTheRaceWithoutCounting)
{
    StartRacer();
    SetRace(Race().configModel.existTime - 1, 3, 100);
    Race().AddLevelPassed(1);
    EXPECT_EQ(Record().racePoint, 4);

    // The level was won a second after the end, before the race clock had its next tick.
    Record().startTime -= 2;
    Race().AddLevelPassed(1);
    EXPECT_EQ(Record().racePoint, 4);
    EXPECT_FALSE(Record().inRace);
    EXPECT_TRUE(Race().IsEnded());
    EXPECT_FALSE(Race().ClaimReward(0));
}

TEST_F(LevelRaceTest, StandingsRankByLevelsThenTimeWithTiesToThePlayer)
{
    StartRacer();
    SetRace(500, 3, 400);
    SetOpponents({FixedRacer(0, 4, 900), FixedRacer(0, 3, 400), FixedRacer(0, 3, 399), FixedRacer(0, 2, 10)});
    // 3 at 400 against an opponent at 399: below it; against one at 400: above it.
    const LevelRaceStandings standings = Race().UpdateStandings();
    EXPECT_EQ(standings.rows, (std::vector<int32_t>{0, -1, 1, 2, 3}));
    EXPECT_EQ(standings.userRank, 1);
    EXPECT_EQ(Record().listUser[1].point, 3);
    EXPECT_EQ(Record().listUser[1].time, 400);

    // Before anybody has won a level the player stands first, and last once everybody has passed.
    Record().racePoint = 0;
    Record().finishTime = 0;
    SetOpponents({FixedRacer(0, 0, 0), FixedRacer(0, 0, 0), FixedRacer(0, 0, 0), FixedRacer(0, 0, 0)});
    EXPECT_EQ(Race().UpdateStandings().userRank, 0);
    SetOpponents({FixedRacer(0, 1, 5), FixedRacer(0, 1, 5), FixedRacer(0, 1, 5), FixedRacer(0, 1, 5)});
    EXPECT_EQ(Race().UpdateStandings().rows, (std::vector<int32_t>{0, 1, 2, 3, -1}));
}

TEST_F(LevelRaceTest, OpponentsStandStillOutsideTheirTables)
{
    StartRacer();
    SetRace(0, 0, 0);
    const int32_t fastest = Record().listUser[0].index;
    const LevelRaceFakeUserCfModel& racer = Race().configModel.listFakeUser[static_cast<size_t>(fastest)];

    // A device clock set back before the start: nobody has won anything.
    Record().startTime = driver->Now() + Hour;
    Race().UpdateStandings();
    EXPECT_EQ(Record().listUser[0].point, 0);

    // Long after the end every opponent keeps its last entry, and a finished one the time of its last level.
    Record().startTime = driver->Now() - 100 * Hour;
    Race().UpdateStandings();
    EXPECT_EQ(Record().listUser[0].point, racer.listTimeToLevel.back());
    EXPECT_EQ(Record().listUser[0].time, racer.GetTimeByLevel(racer.listTimeToLevel.back()));
    if (Record().listUser[0].point == Race().configModel.numbLevel)
        EXPECT_EQ(Record().listUser[0].time, racer.listLevelToTime.back());
}

TEST_F(LevelRaceTest, SavedRacesAreBroughtInLineWithTheRacersAtLoad)
{
    // One from before the opponents' rule: drawn again, keeping its start and points.
    const int64_t started = settings.now - Hour;
    WriteRecord("LevelRaceDbModel",
                fmt::format(R"({{"showNewRace":false,"inRace":true,"startTime":{},"racePoint":3,"finishTime":900,)"
                            R"("listUser":[{{"index":7,"name":"Old"}}],"raceVer":0}})",
                            started));
    StartRacer();
    EXPECT_EQ(Record().raceVer, 1);
    EXPECT_EQ(Record().listUser.size(), 4u);
    EXPECT_EQ(Record().startTime, started);
    EXPECT_EQ(Record().racePoint, 3);
    EXPECT_EQ(ReadRecord("LevelRaceDbModel")["raceVer"], Json(1));

    // Opponents that lost their racer, appear twice or are too few: kept where they fit, the rest drawn anew.
    Quit();
    WriteRecord(
        "LevelRaceDbModel",
        fmt::format(R"({{"showNewRace":false,"inRace":true,"startTime":{},"raceVer":1,"listUser":[)"
                    R"({{"index":150,"name":"Kept"}},{{"index":150,"name":"Twice"}},{{"index":900,"name":"Gone"}},)"
                    R"({{"index":-2,"name":"Below"}},{{"index":3,"name":"Fast","avatar":999}}]}})",
                    started));
    Start();
    const auto& opponents = Record().listUser;
    ASSERT_EQ(opponents.size(), 4u);
    EXPECT_EQ(opponents[0].name, "Fast");
    EXPECT_EQ(opponents[0].avatar, 0);
    EXPECT_TRUE(std::ranges::is_sorted(opponents, std::less<>(), &LevelRaceUserDbModel::index));
    EXPECT_EQ(std::ranges::count(opponents, std::string("Kept"), &LevelRaceUserDbModel::name), 1);
    for (const LevelRaceUserDbModel& opponent : opponents)
        EXPECT_TRUE(opponent.index >= 0 && opponent.index < 200) << opponent.index;
}

TEST_F(LevelRaceTest, RemoteValuesRebuildTheRacersAndKeepARunningRaceInRange)
{
    StartRacer();
    SetRace(Hour, 2, 1000);
    Record().listUser[3].index = 190;
    Quit();

    // Fewer racers and places: the opponents that still fit keep their racers, and the list shrinks.
    SetRemote(
        {{"level_race_config",
          R"({"hb":600,"et":7200,"nl":3,"nu":3,"ts":60,"rw":[{"t":1,"r":[{"t":0,"v":99}]}],"nf":50,"it":60,"xt":900})"}});
    Start();
    const LevelRaceCfModel& config = Race().configModel;
    EXPECT_EQ(config.numbLevel, 3);
    EXPECT_EQ(config.listFakeUser.size(), 50u);
    EXPECT_EQ(config.listFakeUser[0].listTimeToLevel.size(), 120u);
    ASSERT_EQ(config.listWinReward.size(), 1u);
    EXPECT_EQ(config.listWinReward[0].listRwItem[0].value, 99);
    ASSERT_EQ(Record().listUser.size(), 2u);
    for (const LevelRaceUserDbModel& opponent : Record().listUser)
        EXPECT_LT(opponent.index, 50);

    // A value that cannot be raced is refused whole.
    Quit();
    SetRemote({{"level_race_config", R"({"nl":5})"}});
    Start();
    EXPECT_EQ(Race().configModel.numbLevel, 10);
    EXPECT_EQ(Race().configModel.listFakeUser.size(), 200u);
}

TEST_F(LevelRaceTest, TheRaceClockEndsARaceOnTimeAndBringsTheFreeRaceBackAtMidnight)
{
    StartRacer();
    SetRace(Race().configModel.existTime - 2, 4, 300);
    Wait(1.1);
    EXPECT_TRUE(Record().inRace);
    Wait(2);
    EXPECT_FALSE(Record().inRace);
    EXPECT_TRUE(Race().IsEnded());
    EXPECT_TRUE(Race().hasNotify);
    EXPECT_EQ(ReadRecord("LevelRaceDbModel")["inRace"], Json(false));

    // The free race comes back at the first tick of the next local day, and only then.
    ASSERT_TRUE(Race().FinishRace(-1));
    EXPECT_FALSE(Race().IsFreeStart());
    const int64_t now = driver->Now();
    driver->MoveClock(static_cast<double>(now - now % (24 * Hour) + 24 * Hour - 2 - now));
    Wait(1.1);
    EXPECT_FALSE(Race().IsFreeStart());
    Wait(2);
    EXPECT_TRUE(Race().IsFreeStart());
    EXPECT_TRUE(Race().hasNotify);
    driver->MoveClock(-3 * Hour);
    Wait(1.1);
    ASSERT_TRUE(Race().StartNewRace(false));
    driver->MoveClock(3 * Hour);
    Wait(1.1);
    EXPECT_FALSE(Race().IsFreeStart());
}

// The race as it ships, against a player of about ten levels a day: one who plays them in one evening wins most
// races, one who plays them in two sittings usually takes a prize, and a player who needs the whole race for them
// seldom wins it.
TEST_F(LevelRaceTest, APlayerOfTenLevelsADayCanWinARace)
{
    StartRacer();
    ASSERT_EQ(Race().configModel.numbLevel, 10);
    constexpr int Rounds = 2000;
    const auto shares = [&](int64_t finishTime) {
        int first = 0;
        int prized = 0;
        for (int round = 0; round < Rounds; ++round) {
            Record().showNewRace = true;
            Record().inRace = false;
            EXPECT_TRUE(Race().StartNewRace(true));
            Record().startTime = driver->Now() - Race().configModel.existTime;
            Record().racePoint = Race().configModel.numbLevel;
            Record().finishTime = finishTime;
            const int32_t rank = Race().UpdateStandings().userRank;
            first += rank == 0;
            prized += Race().configModel.RewardOf(rank) != nullptr;
        }
        return std::pair(static_cast<double>(first) / Rounds, static_cast<double>(prized) / Rounds);
    };
    // Six minutes a level, in one go.
    EXPECT_GT(shares(Hour).first, 0.8);
    // Half of them in the first half hour, the rest eight hours later.
    EXPECT_GT(shares(8 * Hour + Hour / 2).second, 0.6);
    EXPECT_LT(shares(Race().configModel.existTime - 60).first, 0.05);
}

}
