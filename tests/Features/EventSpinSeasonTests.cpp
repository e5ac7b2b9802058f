/*
 * Moves the clock over midnights, Mondays, month ends and New Year, and checks which counters of
 * the event wheel are cleared. The shop packs serve as probes: each is taken once, and a count
 * back at 0 shows that its period was renewed. Crossings are tried with the game running, where a
 * wait of 1.1 seconds lets it notice the new time, and with the game closed, where settings.now is
 * set before the next Start.
 */
#include "Features/EventSpinFixture.h"
#include "Support/TimeZone.h"

namespace YmoGames::Tests {

// The wheel's days, weeks and seasons follow the local calendar, also while the game runs and across summer time.
TEST_F(EventSpinTest, DayAndWeekLimitsComeBackOnLaterDaysWhileTheGameRuns)
{
    // A Wednesday in ISO week 24. The next midnight renews the day's packs only, and the Monday
    // that follows, in week 25, the week's as well.
    StartAt("2026-06-10 12:00:00");
    TakeEveryPack();

    MoveClockTo("2026-06-11 00:00:01");
    Wait(1.1);
    EXPECT_EQ(Taken(DayPack), 0);
    EXPECT_EQ(Taken(AdPack), 0);
    EXPECT_EQ(Taken(WeekPack), 1);
    EXPECT_TRUE(Wheel().BuyShopPack(DayPack));

    // A clock set back gives nothing again while the game runs.
    MoveClockTo("2026-06-10 18:00:00");
    Wait(1.1);
    EXPECT_EQ(Taken(DayPack), 1);
    EXPECT_FALSE(Wheel().BuyShopPack(DayPack));

    MoveClockTo("2026-06-15 00:00:01");
    Wait(1.1);
    EXPECT_EQ(Taken(DayPack), 0);
    EXPECT_EQ(Taken(WeekPack), 0);
    EXPECT_EQ(Taken(SeasonPack), 1);
    EXPECT_EQ(ReadRecord("EventSpinDbModel")["weekNow"], Json(25));
}

// While the game runs only a later day renews the day's packs, but at start-up any different day
// does. One day back is still week 24, so the week's pack stays taken. The last date lies in week
// 27 but in the same month, so the season's pack and the 4 tickets stay.
TEST_F(EventSpinTest, AtStartUpAnyOtherDayClearsTheDayAndThreeWeeksAwayTheWeek)
{
    StartAt("2026-06-10 10:00:00");
    TakeEveryPack();
    Wheel().ChangeSpinTicket(4);
    Quit();

    settings.now = LocalTime("2026-06-09 09:00:00");
    Start();
    EXPECT_EQ(Taken(DayPack), 0) << "a clock set back a day";
    EXPECT_EQ(Taken(WeekPack), 1) << "in the same week";
    EXPECT_TRUE(Wheel().BuyShopPack(DayPack));
    Quit();

    settings.now = LocalTime("2026-06-30 10:00:00");
    Start();
    Wait(0.1);
    EXPECT_EQ(ReadRecord("EventSpinDbModel")["listShopPackCounter"].Dump(), "[0,0,0,1]");
    EXPECT_EQ(Record().spinTicket, 4);
    EXPECT_EQ(Record().weekNow, 27);
}

// The week number falls from 53 to 1 on the first Monday of the year, so a test for a greater
// number would miss it. New Year itself falls on the Friday of week 53: the new season clears
// every pack, but the week changes only three days later.
TEST_F(EventSpinTest, TheWeekOfNewYearAndWeekOneEachClearTheWeekOnce)
{
    StartAt("2026-12-30 12:00:00");
    EXPECT_EQ(Record().weekNow, 53);
    TakeEveryPack();

    // New Year starts a new season with the game running; the weeks go on counting.
    MoveClockTo("2027-01-01 00:00:01");
    Wait(1.1);
    EXPECT_EQ(Record().season, 202701);
    EXPECT_EQ(Record().weekNow, 53);
    TakeEveryPack();

    MoveClockTo("2027-01-03 23:00:00");
    Wait(1.1);
    EXPECT_EQ(Taken(WeekPack), 1);
    MoveClockTo("2027-01-04 00:00:01");
    Wait(1.1);
    EXPECT_EQ(Taken(WeekPack), 0) << "ISO week 1 begins";
    EXPECT_EQ(Record().weekNow, 1);
    EXPECT_TRUE(Wheel().BuyShopPack(WeekPack));

    // And once more, with the game closed over the Monday.
    Quit();
    settings.now = LocalTime("2027-01-11 08:00:00");
    Start();
    EXPECT_EQ(Taken(WeekPack), 0);
    EXPECT_EQ(Record().weekNow, 2);
}

TEST_F(EventSpinTest, AMonthsEndStartsTheNewSeasonRunningClosedAndAfterARestore)
{
    StartAt("2026-06-30 23:00:00");
    Wheel().ChangeSpinTicket(5);
    Wheel().ChangeRewardPoint(25);
    Wheel().ChangeSkipAnim();
    TakeEveryPack();
    OpenWheel();
    EXPECT_THAT(TextOf("txtRefreshTime"), testing::StartsWith("Refresh Timer: <color=green>59m"));

    // The popup goes with the month, and its turn is paid.
    const int64_t gold = Wallet().dataModel.gold;
    // After the wait the clock stands about a second before midnight, so the turn is started in
    // the old month and the 2.5 seconds after it reach into the new one.
    MoveClockTo("2026-06-30 23:59:58");
    Wait(1.1);
    driver->Tap("btnSpinTicketActive");
    Wait(2.5);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(Record().season, 202607);
    EXPECT_EQ(Record().spinTicket, 0);
    EXPECT_EQ(Record().rewardPoint, 0);
    EXPECT_EQ(Taken(SeasonPack), 0);
    EXPECT_TRUE(Record().skipAnim);
    // The prize may be of another kind, so gold is only required not to shrink.
    EXPECT_GE(Wallet().dataModel.gold, gold);

    // Opened again, it counts down to the end of the new month.
    OpenWheel();
    EXPECT_EQ(TextOf("txtRefreshTime"), "Refresh Timer: <color=green>30d23h</color>");

    // A season kept in the cloud comes back into the month it belongs to only.
    Progress().SavePassLevel(60);
    Wheel().ChangeSpinTicket(7);
    Manager().SaveDataToCloud();
    Wait(1);
    Quit();
    // Removed after Quit, so that nothing written on the way out survives and the next start has
    // only the cloud to restore from.
    std::filesystem::remove_all(folder.Path() / "data");
    settings.now = LocalTime("2026-08-02 10:00:00");
    Start();
    // The level comes back from the same cloud save, which shows that the restore worked and that
    // only the old season was turned away.
    EXPECT_EQ(Progress().dataModel.levelHighest, 60);
    EXPECT_EQ(Record().season, 202608);
    EXPECT_EQ(Record().spinTicket, 0);
    Wait(0.1);
    EXPECT_EQ(ReadRecord("EventSpinDbModel")["season"], Json(202608));
}

TEST_F(EventSpinTest, ASeasonClosedOverTheMonthsEndStartsAfreshButKeepsTheSkipChoice)
{
    StartAt("2026-06-30 22:00:00");
    Wheel().ChangeSpinTicket(5);
    Wheel().ChangeQuestCounter(QuestType::Login, 3);
    Wheel().ChangeSkipAnim();
    Quit();

    settings.now = LocalTime("2026-07-01 07:00:00");
    Start();
    EXPECT_EQ(Record().season, 202607);
    EXPECT_EQ(Record().spinTicket, 0);
    EXPECT_EQ(Record().listQuestCounter[1], 0);
    EXPECT_TRUE(Record().skipAnim);
}

TEST_F(EventSpinTest, TheMonthEndsAtLocalMidnightOverBothChangesOfSummerTime)
{
    // Has to stand before the first LocalTime, which converts in the zone of the process.
    const TimeZoneScope berlin("Europe/Berlin");
    for (const char* lastHour : {"2026-03-31 23:00:00", "2026-10-31 23:00:00"}) {
        Quit();
        // Ten days earlier lies before the clock change in both months, so the countdown has to
        // span it. The season ends 3599 seconds after 23:00, at 23:59:59.
        settings.now = LocalTime(lastHour) - 10 * Day;
        StartAtHomeAfterAd(45);
        const int32_t season = Record().season;
        EXPECT_EQ(EventSpinManager::EndOfSeason(driver->Now()), LocalTime(lastHour) + Hour - 1) << lastHour;
        MoveClockTo(lastHour);
        Wait(1.1);
        EXPECT_EQ(Record().season, season);
        driver->MoveClock(Hour);
        Wait(1.1);
        // Seasons are numbered by year and month, so adding 1 gives the next month here; it would
        // not after a December.
        EXPECT_EQ(Record().season, season + 1) << lastHour;
    }
}

}
