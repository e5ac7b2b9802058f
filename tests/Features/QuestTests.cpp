/*
 * Drives the daily gifts, quests and milestones through their manager, without opening the popup,
 * and reads the results from its record. A test sets the time and any remote configuration before
 * it starts the game, then moves the clock, spends currency or claims, and compares counters,
 * status lists and the day count. Each move of the clock is followed by a wait of 1.1 seconds, so
 * that the running game can notice a new date before the record is read.
 */
#include "Features/Quest/QuestManager.h"
#include "Support/GameFixture.h"
#include "Support/TimeZone.h"

#include <ctime>

namespace YmoGames::Tests {

namespace {

constexpr int64_t Hour = 60 * 60;
// A fixed stretch of 24 hours, not a calendar day. Where summer time begins or ends it does not
// lead to the same local hour, so the test for those days uses MoveClockTo instead.
constexpr int64_t Day = 24 * Hour;
// Wednesday 10 June 2026, noon in UTC.
constexpr int64_t Noon = 1'781'092'800;

// Three quests, two of them of one kind, and two milestones; the gift week is short.
constexpr std::string_view SmallDay = R"({
    "g":[{"d":0,"r":[{"t":0,"v":10}]},{"d":1,"r":[{"t":0,"v":20}]},{"d":2,"r":[{"t":2,"v":3}]}],
    "q":[{"i":0,"q":8,"t":100,"p":7},{"i":1,"q":8,"t":40,"p":5},{"i":2,"q":9,"t":2,"p":12}],
    "r":[{"i":0,"p":10,"r":[{"t":0,"v":30}]},{"i":1,"p":20,"r":[{"t":0,"v":60}]}]})";

class QuestTest : public GameFixture {
protected:
    static QuestManager& Quests() { return *QuestManager::Instance(); }
    static const QuestDbModel& Record() { return Quests().dataModel; }
    static int32_t Counter(int index) { return Record().listDailyQuestCounter[index]; }

    // The time has to be in the settings before Start, because the date at start-up decides
    // whether a new day begins.
    void StartAt(int64_t now)
    {
        settings.now = now;
        Start();
    }

    // Moves the clock on to that local time, given as "YYYY-MM-DD HH:MM:SS" in the process's time zone.
    void MoveClockTo(const char* local)
    {
        std::tm parts{};
        strptime(local, "%Y-%m-%d %H:%M:%S", &parts);
        // Minus one lets mktime find out from the time zone whether summer time applies. The zero
        // left by the initialiser would mean standard time and put a summer date an hour off.
        parts.tm_isdst = -1;
        // MoveClock takes a distance, not a moment, so the present time is subtracted from the
        // target.
        driver->MoveClock(static_cast<double>(std::mktime(&parts) - driver->Now()));
        Wait(1.1);
    }

    // True only if all six marks equal the value. With mixed marks it is false for either
    // argument, so a failed check for true does not mean that all are false.
    static bool AllStartMarks(bool value)
    {
        const QuestDbModel& r = Record();
        return r.openDailyRewardFromStartToday == value && r.openMailboxFromStartToday == value
            && r.openStarterPackFromStartToday == value && r.openSpecialShopFromStartToday == value
            && r.openBadgeLeagueFromStartToday == value && r.openLevelRaceFromStartToday == value;
    }
};

}

TEST_F(QuestTest, AFirstStartMarksTheDayAsShownAndTheNextDayOpensTheSecondGift)
{
    // On day count 0 only gift 0 can be claimed, and only once. Gift 1 has to wait for count 1,
    // and -1 and 7 lie outside the seven entries. The start marks are already true here, while the
    // next day sets them all to false.
    StartAt(Noon);
    EXPECT_EQ(Record().dayCount, 0);
    EXPECT_TRUE(AllStartMarks(true));
    EXPECT_EQ(Record().listDailyGiftStatus.size(), 7);
    EXPECT_TRUE(Quests().notifyDailyGift);
    EXPECT_FALSE(Quests().ClaimDailyGift(1));
    EXPECT_TRUE(Quests().ClaimDailyGift(0));
    EXPECT_FALSE(Quests().ClaimDailyGift(0));
    EXPECT_FALSE(Quests().ClaimDailyGift(-1));
    EXPECT_FALSE(Quests().ClaimDailyGift(7));
    EXPECT_FALSE(Quests().notifyDailyGift);

    driver->MoveClock(Day);
    Wait(1.1);
    EXPECT_EQ(Record().dayCount, 1);
    EXPECT_TRUE(AllStartMarks(false));
    EXPECT_TRUE(Quests().notifyDailyGift);
    // A new day within the cycle keeps earlier claims: gift 0 stays taken while gift 1 becomes
    // claimable.
    EXPECT_TRUE(Quests().dataModel.listDailyGiftStatus[0]);
    EXPECT_TRUE(Quests().ClaimDailyGift(1));
    // Saves one mark alone. The stored record must then show the mailbox as opened and the starter
    // pack as still to come.
    Quests().SaveOpenMailboxFromStartToday();
    Wait(0.1);
    const Json saved = ReadRecord("QuestDbModel");
    EXPECT_EQ(saved["dayCount"], Json(1));
    EXPECT_EQ(saved["openMailboxFromStartToday"], Json(true));
    EXPECT_EQ(saved["openStarterPackFromStartToday"], Json(false));
    EXPECT_EQ(UserProperty("Day"), "1");
}

// The cycle counts days played: a day missed is caught up, and a long absence moves it on by one day only.
TEST_F(QuestTest, TheGiftWeekCountsDaysPlayedAndStartsAgainAfterTheSeventh)
{
    StartAt(Noon);
    // Six new days bring the count from 0 to 6, the last day of the cycle. No gift was claimed on
    // the way, so all seven are still waiting.
    for (int day = 1; day <= 6; ++day) {
        driver->MoveClock(Day);
        Wait(1.1);
    }
    EXPECT_EQ(Quests().GiftCycleDay(), 6);
    for (int day = 0; day < 7; ++day)
        EXPECT_TRUE(Quests().IsGiftClaimable(day)) << day;
    EXPECT_TRUE(Quests().ClaimDailyGift(6));

    // Three weeks away, with the game closed.
    Quit();
    settings.now += 21 * Day;
    Start();
    // The count goes from 6 to 7 however long the game was closed. Seven is day 0 of the next
    // cycle, so the claims are cleared, including the one just made for gift 6, and gift 1 has to
    // wait again.
    EXPECT_EQ(Record().dayCount, 7);
    EXPECT_EQ(Quests().GiftCycleDay(), 0);
    EXPECT_THAT(Record().listDailyGiftStatus, ElementsAre(false, false, false, false, false, false, false));
    EXPECT_FALSE(Quests().IsGiftClaimable(1));
}

TEST_F(QuestTest, EveryCounterOfTheGameFeedsItsQuestsAndOnlyThem)
{
    SetRemote({{"quest_config", R"({"g":[{"d":0}],"q":[
        {"i":0,"q":8,"t":500,"p":1},{"i":1,"q":9,"t":5,"p":1},{"i":2,"q":12,"t":5,"p":1},{"i":3,"q":14,"t":5,"p":1},
        {"i":4,"q":16,"t":5,"p":1},{"i":5,"q":2,"t":50,"p":1},{"i":6,"q":8,"t":5,"p":1}],
        "r":[{"i":0,"p":1}]})"}});
    StartAt(Noon);
    // A copy, since the live list changes below. Gold may already have been counted while the game
    // started, so the gold quests are compared with these values and not with zero.
    const std::vector<int32_t> before = Record().listDailyQuestCounter;

    // Gold counts when it is gained, so 120 is added while 0 and -70 change nothing. Tickets and
    // boosters count when they are spent: -3 tickets give 3 and the 8 gained give nothing, just as
    // the area booster counts its -1 but not its +4.
    Wallet().ChangeGold(120, CurrencyUsePos::daily_quest);
    Wallet().ChangeGold(0, CurrencyUsePos::daily_quest);
    Wallet().ChangeGold(-70, CurrencyUsePos::refill_heart);
    Wallet().ChangeTicket(-3);
    Wallet().ChangeTicket(8);
    Wallet().ChangeNumbBooster(BoosterIndex::Area, -1, CurrencyUsePos::booster_ingame);
    Wallet().ChangeNumbBooster(BoosterIndex::Area, 4, CurrencyUsePos::daily_quest);
    Wallet().ChangeNumbBoosterPre(BoosterPreIndex::X2Ticket, -1, CurrencyUsePos::booster_ingame);
    Wallet().ChangeNumbBoosterPre(BoosterPreIndex::Jump, -2, CurrencyUsePos::booster_ingame);
    Progress().SavePassLevel(9);
    Progress().SavePassLevel(4);

    // In the order of the configured quests. The sixth value is 5 after levels 9 and 4 were saved,
    // which is neither their sum nor the higher of them.
    const std::vector<int32_t> expected = {before[0] + 120, 3, 1, 1, 2, 5, before[6] + 120};
    const auto& counters = Record().listDailyQuestCounter;
    EXPECT_EQ(std::vector(counters.begin(), counters.begin() + 7), expected);
    // Both gold quests are past their target, locked or not.
    EXPECT_TRUE(Quests().notifyDailyQuest);
    // Quest 6 has passed its target of 5 and pays once. Quest 1 stands at 3 of 5, and 7 is one
    // past the last quest.
    EXPECT_TRUE(Quests().ClaimDailyQuest(6));
    EXPECT_FALSE(Quests().ClaimDailyQuest(6));
    EXPECT_FALSE(Quests().ClaimDailyQuest(1));
    EXPECT_FALSE(Quests().ClaimDailyQuest(7));
    // A claimed quest goes on counting: 120 and 5 make 125 above the value at the start.
    Wallet().ChangeGold(5, CurrencyUsePos::daily_quest);
    EXPECT_EQ(Counter(6), before[6] + 125);
}

TEST_F(QuestTest, PointsOpenMilestonesOnceAndThoseEarnedBeforeMidnightStayWithTheirDay)
{
    SetRemote({{"quest_config", std::string(SmallDay)}});
    StartAt(Noon);
    // Taken before midnight, so that points arriving later can still name the day on which they
    // were earned.
    const LocalDay today = Quests().QuestDay();
    EXPECT_FALSE(Quests().ClaimDailyQuestReward(0));
    // Twelve points pass the milestone at 10 but not the one at 20. Milestone 0 therefore pays
    // once, 1 is refused, and 2 does not exist.
    Quests().ChangeDailyQuestPoint(12);
    EXPECT_TRUE(Quests().notifyDailyQuest);
    EXPECT_TRUE(Quests().ClaimDailyQuestReward(0));
    EXPECT_FALSE(Quests().ClaimDailyQuestReward(0));
    EXPECT_FALSE(Quests().ClaimDailyQuestReward(1));
    EXPECT_FALSE(Quests().ClaimDailyQuestReward(2));

    driver->MoveClock(Day);
    Wait(1.1);
    EXPECT_EQ(Record().pointDailyQuest, 0);
    // Ten points would be enough for milestone 0 of the new day. As they carry yesterday's date
    // they are dropped, and neither the total nor the notification changes.
    Quests().ChangeDailyQuestPoint(10, today);
    EXPECT_EQ(Record().pointDailyQuest, 0);
    EXPECT_FALSE(Quests().notifyDailyQuest);
    EXPECT_THAT(Record().listDailyQuestRewardStatus, ElementsAre(false, false));
}

TEST_F(QuestTest, ARemoteDayReplacesTheListsAndTheRecordKeepsItsLongerOnesUntilTheNextDay)
{
    StartAt(Noon);
    const size_t shipped = Quests().configModel.listDailyQuestItem.size();
    // The shipped list must be longer than the three remote quests, or the size checks below could
    // not tell a kept list from a shortened one.
    ASSERT_GT(shipped, 3);

    SetRemote({{"quest_config", std::string(SmallDay)}});
    Start();
    EXPECT_EQ(Quests().configModel.listDailyQuestItem.size(), 3);
    EXPECT_EQ(Quests().configModel.listDailyGiftItem.size(), 3);
    EXPECT_EQ(Record().listDailyQuestCounter.size(), shipped);
    EXPECT_EQ(Record().listDailyGiftStatus.size(), 7);
    EXPECT_EQ(Quests().configModel.GetMaxPoint(), 20);

    // Only the new day cuts the record's lists to the configured sizes, three quests and two
    // milestones. Until then the player's progress of the day stays in place.
    driver->MoveClock(Day);
    Wait(1.1);
    EXPECT_EQ(Record().listDailyQuestCounter.size(), 3);
    EXPECT_EQ(Record().listDailyQuestRewardStatus.size(), 2);

    // A short week: once its three gifts are claimed, nothing is waiting, whatever day of the cycle it is.
    for (int day = 2; day < 6; ++day) {
        driver->MoveClock(Day);
        Wait(1.1);
    }
    for (int day = 0; day < 3; ++day)
        EXPECT_TRUE(Quests().ClaimDailyGift(day));
    EXPECT_FALSE(Quests().notifyDailyGift);
}

// Values that would break the lists' numbering, or that are not of the shape, leave the day as it was.
TEST_F(QuestTest, ARemoteValueThatDoesNotFitIsRefusedWhole)
{
    // Among the refused values are a number in place of the quest list, a first quest numbered 3
    // instead of 0, an empty milestone list, milestones that fall from 30 to 10 points, and eight
    // gifts for a cycle of seven days.
    const std::string refused[] = {
        "",
        "not json",
        R"({"q":5})",
        R"({"g":[{"d":0}],"q":[{"i":3,"q":0,"t":1,"p":1}],"r":[{"i":0,"p":5}]})",
        R"({"g":[{"d":0}],"q":[{"i":0,"q":0,"t":1,"p":1}],"r":[]})",
        R"({"g":[{"d":0}],"q":[{"i":0,"q":0,"t":1,"p":1}],"r":[{"i":0,"p":30},{"i":1,"p":10}]})",
        R"({"g":[{"d":0},{"d":1},{"d":2},{"d":3},{"d":4},{"d":5},{"d":6},{"d":7}],"r":[{"i":0,"p":5}]})",
    };
    StartAt(Noon);
    const size_t shipped = Quests().configModel.listDailyQuestItem.size();
    for (const std::string& value : refused) {
        SetRemote({{"quest_config", value}});
        Start();
        int runs = 0;
        const Tracked listener;
        // Registering and reloading together must run the callback exactly once, even though the
        // value is refused. The counter and the listener are new for each value, so no run carries
        // over.
        Quests().AddCallbackDailyQuestData(listener, [&runs] { ++runs; });
        Quests().ReloadRemoteConfig();
        EXPECT_EQ(runs, 1) << value;
        EXPECT_EQ(Quests().configModel.listDailyQuestItem.size(), shipped) << value;
    }
}

// The clock is trusted, but one set back starts no day until the date passes the stored one again.
TEST_F(QuestTest, AClockSetBackStartsNoDayAndNewYearDoes)
{
    StartAt(1'798'754'400); // 31 December 2026, 22:00
    // Serves as a marker: counter 0 keeps its 1 as long as no new day clears the lists.
    Quests().ChangeQuestCounter(QuestType::Login, 1);
    driver->MoveClock(-3 * Day);
    Wait(1.1);
    EXPECT_EQ(Record().dayCount, 0);
    EXPECT_EQ(Counter(0), 1);
    // Back on the stored date, which is reached but not passed, so still no day starts.
    driver->MoveClock(3 * Day);
    Wait(1.1);
    EXPECT_EQ(Record().dayCount, 0);

    // From about 22:00 this leads to 01:00 on 1 January. The day of the year falls to 1, so the
    // year has to be compared before it.
    driver->MoveClock(3 * Hour);
    Wait(1.1);
    EXPECT_EQ(Record().dayCount, 1);
    EXPECT_EQ(Record().year, 2027);
    EXPECT_EQ(Record().dayOfYear, 1);
    EXPECT_EQ(Counter(0), 0);
}

// A day of 23 hours and one of 25 each start at local midnight, with the game running and with it closed.
TEST_F(QuestTest, DaysStartAtLocalMidnightOverBothChangesOfSummerTime)
{
    // Comes before the first conversion, because mktime reads local times in the zone of the
    // process.
    const TimeZoneScope berlin("Europe/Berlin");
    struct Change {
        const char* eve;
        const char* justAfterMidnight;
        const char* lastMinute;
        const char* nextDay;
    };
    // The first day has 23 hours, the second 25. Counting 24 hours from midnight would start the
    // next day at 01:00 in spring, too late for 00:00:30, and at 23:00 in autumn, before the check
    // at 23:59:30.
    const Change changes[] = {
        {"2027-03-27 23:59:00", "2027-03-28 00:00:30", "2027-03-28 23:59:30", "2027-03-29 00:00:30"},
        {"2026-10-24 23:59:00", "2026-10-25 00:00:30", "2026-10-25 23:59:30", "2026-10-26 00:00:30"},
    };
    for (const Change& change : changes) {
        std::tm parts{};
        strptime(change.eve, "%Y-%m-%d %H:%M:%S", &parts);
        parts.tm_isdst = -1;
        StartAt(std::mktime(&parts));
        ASSERT_EQ(Record().dayCount, 0) << change.eve;
        MoveClockTo(change.justAfterMidnight);
        EXPECT_EQ(Record().dayCount, 1) << change.eve;
        MoveClockTo(change.lastMinute);
        EXPECT_EQ(Record().dayCount, 1) << change.eve;

        // The first midnight passed with the game running; the second one passes while it is
        // closed, and Start has to find the new date by itself.
        Quit();
        std::tm next{};
        strptime(change.nextDay, "%Y-%m-%d %H:%M:%S", &next);
        next.tm_isdst = -1;
        settings.now = std::mktime(&next);
        Start();
        EXPECT_EQ(Record().dayCount, 2) << change.eve;
        Quit();
        // Without this the second round would load a record dated March 2027. October 2026 lies
        // before that, so no day would start and the count would not begin at 0.
        std::filesystem::remove_all(folder.Path() / "data");
    }
}

TEST_F(QuestTest, QuestNamesCarryTheirTargetAndAnUnknownKindSaysSo)
{
    StartAt(Noon);
    // The first three pairs are compared with whole names: a visit target of 0 gives the plain
    // name, while 3 gives one with its number. The next two need only contain their number, so
    // their wording may change. Kinds 17 and -1 have no name.
    const std::pair<int32_t, int64_t> kinds[] = {{0, 0}, {0, 3}, {1, 2}, {13, 5}, {16, 1}, {17, 1}, {-1, 1}};
    const std::string names[] = {"Visit the cinema", "Days visited: 3", "Watch ads: 2"};
    for (size_t i = 0; i < std::size(names); ++i)
        EXPECT_EQ(QuestCfModel::GetQuestName(static_cast<QuestType>(kinds[i].first), kinds[i].second), names[i]);
    for (size_t i = 3; i < 5; ++i) {
        const std::string name = QuestCfModel::GetQuestName(static_cast<QuestType>(kinds[i].first), kinds[i].second);
        EXPECT_THAT(name, HasSubstr(std::to_string(kinds[i].second)));
        EXPECT_THAT(name, Not(HasSubstr("HP_QuestName")));
    }
    EXPECT_EQ(QuestCfModel::GetQuestName(static_cast<QuestType>(17), 1), "Unknown");
    EXPECT_EQ(QuestCfModel::GetQuestName(static_cast<QuestType>(-1), 1), "Unknown");
}

TEST_F(QuestTest, ARestoredRecordWithShortListsIsPaddedAndACloudCopyKeepsTheKeys)
{
    // Day 161 is the day of Noon, so Start begins no new day and the count stays at 3. The short
    // lists are filled up to full length, and the counter of 4 that was already there is kept.
    WriteRecord("QuestDbModel", R"({"year":2026,"dayOfYear":161,"dayCount":3,"listDailyGiftStatus":[true],
        "listDailyQuestCounter":[4],"listDailyQuestStatus":[],"openDailyRewardFromStartToday":false})");
    StartAt(Noon);
    EXPECT_EQ(Record().dayCount, 3);
    EXPECT_EQ(Record().listDailyGiftStatus.size(), 7);
    EXPECT_EQ(Record().listDailyQuestCounter.size(), Quests().configModel.listDailyQuestItem.size());
    EXPECT_EQ(Counter(0), 4);
    EXPECT_FALSE(Record().openDailyRewardFromStartToday);
    EXPECT_TRUE(Quests().IsGiftClaimable(3));

    const Json cloud = Record().ToCloudModel().ToJson();
    // A missing key reads as null, so renaming or dropping one in the cloud copy fails here and is
    // named in the message.
    for (const char* key :
         {"y", "dy", "dc", "dgs", "dqp", "dqc", "dqs", "dqr", "odrt", "ospt", "ostt", "osst", "oblt", "olrt"})
        EXPECT_FALSE(cloud[key].IsNull()) << key;
}

// The store's dialogue is asked for and shown; whether the player rated, nobody learns. A failed step is only logged.
TEST_F(QuestTest, TheReviewIsAskedForThenShownAndAFailureIsOnlyLogged)
{
    StartAt(Noon);
    // Emptied after the start, so that only sounds played by the review itself are found.
    audio.played.clear();
    Quests().OpenReviewGame();
    Wait(1);
    EXPECT_THAT(log, Contains(HasSubstr("Rate Success")));
    EXPECT_THAT(audio.played, Contains("CardRegister"));

    outages["review.launch"] = {Platform::Outage::Kind::Fails};
    Start();
    // The log still holds the success of the first half, which would otherwise break the check
    // that no success is reported.
    log.clear();
    audio.played.clear();
    Quests().OpenReviewGame();
    Wait(1);
    EXPECT_THAT(log, Not(Contains(HasSubstr("Rate Success"))));
    EXPECT_THAT(log, Contains(HasSubstr("the review could not be shown")));
    EXPECT_THAT(audio.played, Not(Contains("CardRegister")));
}

}
