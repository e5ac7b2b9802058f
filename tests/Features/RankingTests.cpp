/*
 * Checks the rules of the weekly league without its popups: which week a moment belongs to, how
 * points are booked, where a finishing position leads, and how saved or remote data is made to
 * fit. Tests set up the live record and configuration, move the clock past endTime and then call
 * FinishLeague, which pays, changes the tier and starts the week that contains the present moment.
 * The order matters, because a league that has not ended is not finished. ExpectOpponentsFit is
 * the shared check that the drawn or repaired opponents match the tier.
 */
#include "BaseGame/Database/SaveDataManager.h"
#include "Features/Ranking/RankingManager.h"
#include "Support/GameFixture.h"
#include "Support/TimeZone.h"

#include <map>
#include <set>

namespace YmoGames::Tests {

namespace {

constexpr int64_t Day = 24 * 60 * 60;
constexpr int64_t Week = 7 * Day;
// Monday 15 June 2026, 00:00 UTC: the week of the fixture's first day.
constexpr int64_t JuneMonday = 1'781'481'600;

class RankingTest : public GameFixture {
protected:
    static RankingManager& League() { return *RankingManager::Instance(); }
    // A reference to the live record: what a test writes here takes effect at once, and a copy
    // must be taken to restore it later.
    static RankingDbModel& Record() { return League().dataModel; }

    // Moves the clock to that many seconds after the end of the current league week.
    void PastTheEnd(int64_t seconds)
    {
        driver->MoveClock(static_cast<double>(Record().endTime + seconds - driver->Now()));
    }

    // As a new player, at that time.
    void StartAfresh(int64_t now)
    {
        // The game is stopped before its data is removed, as a record saved while quitting would
        // otherwise outlive the removal. The time is set last, for the start that follows.
        Quit();
        std::filesystem::remove_all(folder.Path() / "data");
        settings.now = now;
        Start();
    }

    // Gives the tier the usual sections, whatever ships.
    static void UseSections(int32_t rank, int32_t up, int32_t down)
    {
        // Changes the running configuration in place, so it has to be repeated after another
        // start.
        RankingByRankCfModel& tier = League().configModel.listRankConfig[rank];
        tier.numbRankUp = up;
        tier.numbRankDown = down;
    }

    void Reload(const RankingDbModel& record)
    {
        // Pending saves are written out first. A save still waiting could otherwise replace the
        // record written next, and the reload would test the wrong data.
        SaveDataManager::Instance()->Flush();
        WriteRecord("RankingDbModel", WriteJson(record).Dump());
        League().ReloadData();
    }

    static std::map<int32_t, int> TemplateUses()
    {
        // Counts how many opponents share a template: indices 400, 400 and 100 give two uses of
        // 400 and one of 100.
        std::map<int32_t, int> uses;
        for (const RankingUserDbModel& user : Record().listUser)
            ++uses[user.index];
        return uses;
    }

    static int MostUses()
    {
        // Stays 0 when there are no opponents.
        int most = 0;
        for (const auto& [index, uses] : TemplateUses())
            most = std::max(most, uses);
        return most;
    }

    // The opponents are one for each row but the player's, in descending order of template, each within the tier.
    static void ExpectOpponentsFit()
    {
        const RankingByRankCfModel& tier = League().CurrentTier();
        const auto& users = Record().listUser;
        // The size of a tier includes the player, so a tier of 100 has 99 opponents.
        ASSERT_EQ(std::ssize(users), tier.numbUser - 1);
        // Descending order with repeats allowed: two opponents with the same template may stand
        // next to each other.
        EXPECT_TRUE(std::ranges::is_sorted(users, std::ranges::greater(), &RankingUserDbModel::index));
        for (const RankingUserDbModel& user : users) {
            EXPECT_GE(user.index, 0);
            EXPECT_LT(user.index, std::ssize(tier.listFakeUser));
            EXPECT_FALSE(user.name.empty());
        }
    }

    const Tracked listener;
};

}

TEST_F(RankingTest, AFirstLeagueStartsInBronzeForTheCurrentWeek)
{
    struct Case {
        int64_t now;
        int64_t monday;
    };
    // A Wednesday, a Sunday night, and New Year's Eve in a week that straddles the years.
    for (const Case& week : {Case{JuneMonday + 2 * Day + 43200, JuneMonday},
                             Case{JuneMonday + 6 * Day + 86399, JuneMonday}, Case{1'798'718'400, 1'798'416'000}}) {
        StartAfresh(week.now);
        EXPECT_EQ(Record().startTime, week.monday);
        EXPECT_EQ(Record().endTime, week.monday + Week);
        EXPECT_EQ(Record().curRank, 0);
        EXPECT_EQ(Record().curPoint, 0);
        EXPECT_EQ(Record().rankVer, 1);
        ExpectOpponentsFit();
        // Ninety-nine opponents are spread widely enough over the shipped templates that none is
        // used more than four times.
        EXPECT_LE(MostUses(), 4);
        EXPECT_FALSE(League().hasNotify);
    }
    EXPECT_THAT(Events("ranking_start"), Contains(HasSubstr(R"("rank":"Bronze")")));
    EXPECT_EQ(UserProperty("ranking"), "Bronze");
}

TEST_F(RankingTest, TheFinishingPositionMovesTheTierWithinItsEnds)
{
    Start();
    struct Case {
        int32_t rank;
        int32_t position;
        RankingTier next;
    };
    using enum RankingTier;
    // Sections of 30 in a tier of 100 make the borders 29/30 and 69/70, which the cases below test
    // from both sides. Tier 5 cannot rise and tier 0 cannot fall.
    UseSections(2, 30, 30);
    UseSections(5, 30, 30);
    for (const Case& finish : {Case{2, 0, Diamond}, Case{2, 29, Diamond}, Case{2, 30, Gold}, Case{2, 69, Gold},
                               Case{2, 70, Sliver}, Case{2, 99, Sliver}, Case{5, 0, Challenge}, Case{0, 99, Bronze}}) {
        Record().curRank = finish.rank;
        // One day after the end is still within the following week, so no tier is lost for staying
        // away and the position alone decides.
        PastTheEnd(Day);
        EXPECT_EQ(League().NextRank(finish.position), finish.next) << finish.rank << " " << finish.position;
    }

    Record().curRank = 2;
    Record().curPoint = 3;
    // Position 41 lies in the middle section. The event still carries the 3 points of the old
    // week, although the new league begins afresh.
    ASSERT_TRUE(League().FinishLeague(41));
    EXPECT_EQ(Record().curRank, 2);
    EXPECT_THAT(Events("ranking_finish"), Contains(HasSubstr(R"("point":"3","top":"41","rank":"Gold")")));
    EXPECT_EQ(UserProperty("ranking"), "Gold");
}

TEST_F(RankingTest, EarnedTicketsArePointsAndThoseAfterTheEndStartTheNextLeague)
{
    Start();
    Wallet().ChangeTicket(5);
    // Spending tickets takes no points away: 5, then -3, then 0 leaves 5.
    Wallet().ChangeTicket(-3);
    Wallet().ChangeTicket(0);
    EXPECT_EQ(Record().curPoint, 5);

    // The end itself already counts as after the week, so the 7 tickets go to tempPoint and
    // curPoint stays as the final score.
    PastTheEnd(0);
    Wallet().ChangeTicket(7);
    EXPECT_EQ(Record().curPoint, 5);
    EXPECT_EQ(Record().tempPoint, 7);
    EXPECT_TRUE(League().hasNotify);

    PastTheEnd(3 * Day);
    // The held 7 points become the score of the new league, because it is finished within the week
    // after the end.
    ASSERT_TRUE(League().FinishLeague(50));
    EXPECT_EQ(Record().curPoint, 7);
    EXPECT_EQ(Record().tempPoint, 0);
    EXPECT_FALSE(League().hasNotify);
    // The record is saved with a delay, so it is flushed before the file is read.
    SaveDataManager::Instance()->Flush();
    EXPECT_EQ(ReadRecord("RankingDbModel")["curPoint"], Json(7));
}

TEST_F(RankingTest, EachFurtherWeekAwayCostsATierAndTheHeldPoints)
{
    Start();
    const RankingDbModel ended = Record();
    struct Case {
        int64_t after;
        int32_t heldPoints;
        int32_t rank;
        int32_t points;
    };
    // From the middle of Master, which keeps the tier when finished in the week after the end.
    for (const Case& absence : {Case{Day, 0, 4, 0}, Case{6 * Day + 86399, 12, 4, 12}, Case{Week, 12, 3, 0},
                                Case{2 * Week + Day, 0, 2, 0}, Case{20 * Week, 4, 0, 0}}) {
        // Finishing moves endTime on, so each case first restores the copy. PastTheEnd then
        // measures from the same end.
        Record() = ended;
        Record().curRank = 4;
        Record().tempPoint = absence.heldPoints;
        PastTheEnd(absence.after);
        ASSERT_TRUE(League().FinishLeague(50));
        EXPECT_EQ(Record().curRank, absence.rank) << absence.after;
        EXPECT_EQ(Record().curPoint, absence.points) << absence.after;
    }
}

TEST_F(RankingTest, AWeekShortenedOrLengthenedBySummerTimeIsAWeek)
{
    // The zone is set before the game starts, as the start works out the local Monday.
    const TimeZoneScope berlin("Europe/Berlin");
    struct Case {
        int64_t now;
        int64_t start;
        int64_t nextEnd;
    };
    // The league weeks before the spring and the autumn change; each is finished in the week of the change.
    for (const Case& change :
         {Case{1'805'281'200, 1'805'065'200, 1'806'271'200}, Case{1'824'026'400, 1'823'810'400, 1'825'023'600}}) {
        StartAfresh(change.now);
        EXPECT_EQ(Record().startTime, change.start);
        Record().curRank = 2;
        PastTheEnd(Day);
        ASSERT_TRUE(League().FinishLeague(50));
        EXPECT_EQ(Record().endTime, change.nextEnd);
        EXPECT_EQ(Record().curRank, 2);
    }
}

TEST_F(RankingTest, AnEndedLeaguePaysOnceAndAClockSetBackReopensIt)
{
    Start();
    Record().curRank = 1;
    PastTheEnd(60);
    // Copied first, because FinishLeague moves the tier from 1 to 2.
    const RewardList first = League().CurrentTier().GetRwItem(0).listRwItem;
    const auto paid = League().FinishLeague(0);
    ASSERT_TRUE(paid);
    EXPECT_EQ(WriteJson(*paid), WriteJson(first));
    EXPECT_EQ(Record().curRank, 2);
    // The first call started a week that is still running, so the second finds nothing to finish.
    EXPECT_FALSE(League().FinishLeague(0));

    // Back before the week that just started: the league runs, points count in it and nothing is paid.
    driver->MoveClock(-static_cast<double>(3 * Week));
    EXPECT_FALSE(League().IsEnded());
    EXPECT_FALSE(League().FinishLeague(0));
    Wallet().ChangeTicket(4);
    EXPECT_EQ(Record().curPoint, 4);
    // Before the start of the week the step is negative. The opponents then do not outscore the
    // player's 4 points, and the rank is 0.
    EXPECT_LT(League().ScoreStep(driver->Now()), 0);
    EXPECT_EQ(League().UserRank(driver->Now()), 0);
}

TEST_F(RankingTest, ThePlayerStandsAboveOpponentsWithAsManyPoints)
{
    Start();
    // In Bronze, template i climbs towards 2i: halfway through the week 400 scores 400 and 100 scores 100.
    Record().listUser = {{.index = 400, .avatar = 0, .name = "A", .point = 0},
                         {.index = 400, .avatar = 0, .name = "B", .point = 0},
                         {.index = 100, .avatar = 0, .name = "C", .point = 0}};
    // A week has 168 hours, so 84 hours is the middle.
    const int64_t halfway = Record().startTime + 84 * 3600;
    struct Case {
        int32_t points;
        int64_t at;
        int32_t rank;
    };
    // The rank is the number of opponents with strictly more points. At halfway, 400 ties with A
    // and B and gives 0, 399 is below both and gives 2, 100 ties with C and stays 2, and 99 gives
    // 3. After the end, 790 is still below A and B, who head for 800.
    for (const Case& standing : {Case{0, Record().startTime, 0}, Case{400, halfway, 0}, Case{399, halfway, 2},
                                 Case{100, halfway, 2}, Case{99, halfway, 3}, Case{790, Record().endTime + Week, 2}}) {
        Record().curPoint = standing.points;
        EXPECT_EQ(League().UserRank(standing.at), standing.rank) << standing.points;
    }
}

TEST_F(RankingTest, SavedOpponentsAreBroughtToFitTheirTier)
{
    Start();
    RankingDbModel record = Record();
    record.curRank = 3;
    record.curPoint = 40;

    // Too few, and one of them beyond the templates: the named ones stay.
    record.listUser = {{.index = 9999, .avatar = 999, .name = "Faraway", .point = 0},
                       {.index = 7, .avatar = 1, .name = "Seven", .point = 0}};
    Reload(record);
    ExpectOpponentsFit();
    const auto named = [] {
        std::set<std::string> names;
        for (const RankingUserDbModel& user : Record().listUser)
            names.insert(user.name);
        return names;
    };
    EXPECT_TRUE(named().contains("Faraway"));
    EXPECT_TRUE(named().contains("Seven"));
    EXPECT_EQ(Record().curPoint, 40);
    SaveDataManager::Instance()->Flush();
    // The repaired list is also saved: the two opponents given above have become 99 in the file.
    EXPECT_EQ(ReadRecord("RankingDbModel")["listUser"].ItemsOrNone().size(), 99);

    // Too many.
    record.listUser.assign(150, {.index = 3, .avatar = 0, .name = "Crowd", .point = 0});
    Reload(record);
    ExpectOpponentsFit();

    // A record from before versions draws new opponents, and keeps tier and points.
    record.listUser.assign(99, {.index = 3, .avatar = 0, .name = "Old", .point = 0});
    record.rankVer = 0;
    Reload(record);
    ExpectOpponentsFit();
    EXPECT_FALSE(named().contains("Old"));
    EXPECT_EQ(Record().curRank, 3);
    EXPECT_EQ(Record().rankVer, 1);
}

TEST_F(RankingTest, TheOpponentDrawEndsWhenATierHasFewTemplates)
{
    Start();
    RankingByRankCfModel& bronze = League().configModel.listRankConfig[0];
    bronze.numbFakeUser = 10;
    // Regenerates the templates after their number was changed, so the tier now offers just 10.
    bronze.EditorGenFakeUser(30);
    PastTheEnd(Day);
    // Position 50 keeps the player in Bronze, so the new opponents are drawn from the reduced
    // templates.
    ASSERT_TRUE(League().FinishLeague(50));
    ExpectOpponentsFit();
    EXPECT_EQ(TemplateUses().size(), 10);
    // Ten templates for 99 opponents need ten uses at most: nine of them ten times and one nine
    // times. A draw that insisted on at most four uses could fill only 40 places and would not
    // end.
    EXPECT_EQ(MostUses(), 10);
}

TEST_F(RankingTest, ARemoteValueChangesSizesAndRewardsButNotTheLook)
{
    Start();
    // Starts from the shipped values, so that the sizes changed below are the sole difference.
    RankingRemoteModel remote = League().configModel.ToJson();
    remote.r[0].n = 40;
    remote.r[0].f = 8;
    const std::string icon = League().configModel.listRankConfig[0].icon;
    SetRemote({{"ranking_config", WriteJson(remote).Dump()}});
    Start();
    EXPECT_EQ(League().CurrentTier().icon, icon);
    EXPECT_EQ(League().CurrentTier().NameColor().a, 1);
    ExpectOpponentsFit();
    EXPECT_EQ(Record().listUser.size(), 39);

    // Five tiers cannot run a league: the shipped ones stay.
    remote.r.pop_back();
    SetRemote({{"ranking_config", WriteJson(remote).Dump()}});
    Start();
    EXPECT_EQ(League().configModel.listRankConfig.size(), 6);
    // The value is refused as a whole: Bronze has 100 places again although the remote text still
    // says 40, and the 39 saved opponents are filled up to 99.
    EXPECT_EQ(League().CurrentTier().numbUser, 100);
    ExpectOpponentsFit();
}

TEST_F(RankingTest, TheClockTellsOfTheEndOnceWhetherTheGameRunsOrNot)
{
    StartAtHome();
    int rankings = 0;
    int timers = 0;
    League().AddCallbackRanking(listener, [&] { ++rankings; });
    League().AddCallbackTimer(listener, [&] { ++timers; });
    // Cleared after both callbacks were added, so that a call made while adding them is not
    // counted.
    rankings = timers = 0;

    // Two seconds before the end, a wait of five crosses it: the timer is called about once a
    // second, the ranking callback a single time.
    PastTheEnd(-2);
    Wait(5);
    EXPECT_TRUE(League().hasNotify);
    EXPECT_EQ(rankings, 1);
    EXPECT_GE(timers, 4);

    Quit();
    settings.now += 3 * Week;
    Start();
    EXPECT_TRUE(League().hasNotify);
    // Starting the game weeks later does not finish the league. The old end stays in the record
    // until the player claims.
    EXPECT_EQ(Record().endTime, JuneMonday + Week);
}

TEST_F(RankingTest, TheCloudCopyUsesShortKeysAndNamesTheOpponentsInFull)
{
    Start();
    const Json cloud = Record().ToCloudModel().ToJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : cloud.MembersOrNone())
        keys.push_back(key);
    EXPECT_THAT(keys, ElementsAre("st", "et", "cr", "cp", "tp", "ls", "rv"));
    // The short keys apply to the record itself, while an opponent inside "ls" keeps the full key
    // "name".
    EXPECT_TRUE(cloud["ls"].ItemsOrNone()[0]["name"].As<std::string>());
    const auto back = RankingCloudModel::FromJson(cloud);
    ASSERT_TRUE(back);
    // The way back must restore the opponents with equal fields and in the same order.
    EXPECT_EQ(back->fields.listUser, Record().listUser);
}

}
