#include "Features/BattlePass/BattlePassManager.h"
#include "Support/GameFixture.h"
#include "Support/TimeZone.h"

namespace YmoGames::Tests {

namespace {

constexpr int64_t Day = 24 * 60 * 60;
// The default clock stands in June 2026.
constexpr int32_t June = 202606;
constexpr int64_t EndOfJune = 1'782'863'999;

// A record of the season given, in which the first `completed` steps are done and nothing has been claimed.
std::string PassRecord(int32_t season, int32_t completed, int32_t point = 0, bool passActive = false, int32_t bank = 0)
{
    return fmt::format(R"({{"curSeason":{},"passActive":{},"levelCompleted":{},"levelPoint":{},"bankPoint":{}}})",
                       season, passActive, completed, point, bank);
}

class BattlePassTest : public GameFixture {
protected:
    // A player for whom the pass is open, on the home screen, with that record.
    void StartWithPass(const std::string& record)
    {
        WriteRecord("BattlePassDbModel", record);
        StartAtHomeAfterAd(19);
    }

    void MoveClockTo(int64_t instant) { driver->MoveClock(static_cast<double>(instant - driver->Now())); }

    static BattlePassManager& Pass() { return *BattlePassManager::Instance(); }
    static const BattlePassDbModel& Data() { return Pass().dataModel; }
};

}

TEST_F(BattlePassTest, PointsCompleteStepsOneAfterAnotherAndKeepTheRest)
{
    StartWithPass(PassRecord(June, 0));
    // The steps cost 100 points each up to the fifth, then 150, 200 from the eleventh and 250 from the twenty-first.
    struct Case {
        int32_t completed, point, added, completedAfter, pointAfter;
    };
    for (const Case& c :
         std::vector<Case>{{0, 50, 250, 3, 0},       // a remainder equal to the next cost completes that step too
                           {4, 90, 10, 5, 0},        // the last step of the first row
                           {4, 0, 260, 6, 10},       // across a change of cost
                           {29, 200, 50, 30, 0},     // the last step
                           {30, 5, 100, 30, 105}}) { // past the last, points keep adding up
        BattlePassDbModel& data = Pass().dataModel;
        data.levelCompleted = c.completed;
        data.levelPoint = c.point;
        Pass().ChangeLevelPoint(c.added);
        EXPECT_EQ(Data().levelCompleted, c.completedAfter) << c.completed << " + " << c.added;
        EXPECT_EQ(Data().levelPoint, c.pointAfter) << c.completed << " + " << c.added;
    }
    Wait(0.1);
    EXPECT_EQ(ReadRecord("BattlePassDbModel")["levelPoint"], Json(105));
}

TEST_F(BattlePassTest, ARewardIsClaimedOnceAndThePassRewardOnlyWithThePass)
{
    StartWithPass(PassRecord(June, 2));
    EXPECT_TRUE(Pass().hasNotify);
    EXPECT_FALSE(Pass().ClaimFreeReward(2)) << "not complete";
    EXPECT_FALSE(Pass().ClaimPassReward(0)) << "no pass";
    EXPECT_TRUE(Pass().ClaimFreeReward(0));
    EXPECT_FALSE(Pass().ClaimFreeReward(0));
    EXPECT_TRUE(Pass().ClaimFreeReward(1));
    EXPECT_FALSE(Pass().hasNotify);

    EXPECT_TRUE(Pass().SeasonActivePass());
    EXPECT_FALSE(Pass().SeasonActivePass());
    EXPECT_TRUE(Pass().hasNotify);
    EXPECT_TRUE(Pass().ClaimPassReward(1));
    EXPECT_FALSE(Pass().ClaimPassReward(1));
    Wait(0.1);
    EXPECT_EQ(ReadRecord("BattlePassDbModel")["listPassReward"].ItemsOrNone().at(1), Json(true));
}

TEST_F(BattlePassTest, TheBankFillsToItsCapOnlyForAnOwnerWhileTheSeasonRuns)
{
    StartWithPass(PassRecord(June, 0));
    Pass().ChangeBankPoint(300);
    EXPECT_EQ(Data().bankPoint, 0) << "without the pass";

    Pass().SeasonActivePass();
    Pass().dataModel.bankPoint = 2900;
    Pass().ChangeBankPoint(300);
    EXPECT_EQ(Data().bankPoint, 3000);
    Pass().ChangeBankPoint();
    EXPECT_EQ(Data().bankPoint, 3000);
    EXPECT_EQ(Pass().ResetBankPoint(), 0) << "the bank opens only once the season has ended";
    EXPECT_EQ(Data().bankPoint, 3000);

    MoveClockTo(EndOfJune + 1);
    Pass().ChangeBankPoint(300);
    EXPECT_EQ(Pass().ResetBankPoint(), 3000);
    EXPECT_EQ(Pass().ResetBankPoint(), 0);
    EXPECT_EQ(Data().bankPoint, 0);
}

// The raised cap goes with the pass: through the month's end without hearts to make up for anything, until the Finish.
TEST_F(BattlePassTest, TheRaisedHeartCapHoldsWhileThePassIsOwnedUntilTheFinish)
{
    StartWithPass(PassRecord(June, 0));
    EXPECT_FALSE(Wallet().dataModel.heartExtra);
    ASSERT_EQ(Wallet().dataModel.heart, 5);
    Pass().SeasonActivePass();
    EXPECT_TRUE(Wallet().dataModel.heartExtra);
    EXPECT_EQ(Wallet().GetHeartMaxStack(), 8);

    MoveClockTo(EndOfJune - 2);
    Wait(1.1);
    EXPECT_TRUE(Wallet().dataModel.heartExtra);
    EXPECT_EQ(Wallet().dataModel.heart, 8) << "hearts have recovered up to the raised cap";
    Wallet().ChangeHeart(-2);

    Wait(2);
    EXPECT_TRUE(Pass().isEndSeason);
    EXPECT_TRUE(Wallet().dataModel.heartExtra);
    Wait(5);
    EXPECT_TRUE(Wallet().dataModel.heartExtra);
    EXPECT_EQ(Wallet().dataModel.heart, 6) << "the month's end gives no hearts";

    // The new season has no pass, so the cap falls and stays down.
    ASSERT_TRUE(Pass().StartNewSeason());
    EXPECT_EQ(Data().curSeason, 202607);
    EXPECT_FALSE(Data().passActive);
    EXPECT_FALSE(Wallet().dataModel.heartExtra);
    EXPECT_EQ(Wallet().dataModel.heart, 5);
    Wait(2);
    EXPECT_FALSE(Wallet().dataModel.heartExtra);
    Start();
    EXPECT_FALSE(Wallet().dataModel.heartExtra);
}

// An ended season keeps its owner's cap, and a pass granted in one raises it.
TEST_F(BattlePassTest, AGameStartedAfterTheMonthsEndKeepsTheOwnersCapAndTheSeasonEnded)
{
    WriteRecord("CurrencyDbModel", R"({"heart":8,"heartExtra":true,"heartRecoveryTime":1781697600})");
    StartWithPass(PassRecord(202605, 3, 40, true, 700));
    EXPECT_TRUE(Pass().isEndSeason);
    EXPECT_TRUE(Wallet().dataModel.heartExtra);
    EXPECT_EQ(Wallet().dataModel.heart, 8);
    EXPECT_EQ(Data().levelCompleted, 3) << "an ended season waits for its Finish";
    EXPECT_EQ(Data().bankPoint, 700);

    Quit();
    WriteRecord("CurrencyDbModel", R"({"heart":5,"heartRecoveryTime":1781697600})");
    StartWithPass(PassRecord(202605, 3));
    EXPECT_FALSE(Wallet().dataModel.heartExtra);
    ASSERT_TRUE(Pass().SeasonActivePass());
    EXPECT_TRUE(Wallet().dataModel.heartExtra);
    Wait(2);
    EXPECT_TRUE(Wallet().dataModel.heartExtra);
}

TEST_F(BattlePassTest, OffSeasonPointsCarryIntoTheSeasonThatFinishBegins)
{
    StartWithPass(PassRecord(202605, 4, 60));
    Pass().ChangeLevelPoint(120);
    EXPECT_EQ(Data().levelPoint, 60);
    EXPECT_EQ(Data().tempSeason, June);
    EXPECT_EQ(Data().tempPoint, 120);
    Pass().ChangeLevelPoint(30);
    EXPECT_EQ(Data().tempPoint, 150);

    // Three weeks later the June points are still the latest, until July brings some of its own.
    MoveClockTo(driver->Now() + 21 * Day);
    Start();
    EXPECT_EQ(Data().tempSeason, June);
    ASSERT_TRUE(Pass().StartNewSeason());
    EXPECT_EQ(Data().curSeason, 202607);
    EXPECT_EQ(Data().levelCompleted, 1);
    EXPECT_EQ(Data().levelPoint, 50);
    EXPECT_EQ(Data().tempSeason, 0);
    EXPECT_EQ(Data().tempPoint, 0);
    EXPECT_FALSE(Pass().StartNewSeason()) << "July runs";

    Pass().dataModel.curSeason = June;
    Pass().ChangeLevelPoint(10);
    EXPECT_EQ(Data().tempSeason, 202607);
    EXPECT_EQ(Data().tempPoint, 10);
}

TEST_F(BattlePassTest, TheNewYearEndsDecembersSeason)
{
    settings.now = 1'798'761'599 - 5;
    StartWithPass(PassRecord(202612, 2, 0, true));
    EXPECT_FALSE(Pass().isEndSeason);
    Wait(6);
    EXPECT_TRUE(Pass().isEndSeason);
    Pass().ChangeLevelPoint(250);
    ASSERT_TRUE(Pass().StartNewSeason());
    EXPECT_EQ(Data().curSeason, 202701);
    EXPECT_EQ(Data().levelCompleted, 2);
    EXPECT_EQ(Data().levelPoint, 50);
    EXPECT_EQ(Data().endTime, 1'801'439'999);
}

// A clock set back into the month before ends nothing: the season held runs on, and so do its cap and its bank.
TEST_F(BattlePassTest, AClockSetBackLeavesTheSeasonRunning)
{
    StartWithPass(PassRecord(June, 1, 0, true));
    Wait(1.1);
    MoveClockTo(driver->Now() - 40 * Day);
    Wait(1.1);
    EXPECT_FALSE(Pass().SeasonEnded());
    EXPECT_FALSE(Pass().isEndSeason);
    EXPECT_TRUE(Wallet().dataModel.heartExtra);
    Pass().ChangeLevelPoint(40);
    Pass().ChangeBankPoint(40);
    EXPECT_EQ(Data().levelPoint, 40);
    EXPECT_EQ(Data().bankPoint, 40);
    EXPECT_FALSE(Pass().StartNewSeason());
    EXPECT_GT(Pass().SecondsLeft(), 40 * Day);
}

// March and October end on days on which the clocks have changed, and December at the turn of the year: each season
// ends at its own local midnight, whether the game runs over it or is started after it.
TEST_F(BattlePassTest, ASeasonEndsAtLocalMidnightAcrossSummerTimeAndTheNewYear)
{
    const TimeZoneScope berlin("Europe/Berlin");
    struct Case {
        int32_t season;
        int64_t end;
    };
    for (const Case& c : {Case{202603, 1'774'994'399}, Case{202610, 1'793'487'599}, Case{202612, 1'798'757'999}}) {
        SCOPED_TRACE(c.season);
        Quit();
        settings.now = c.end - 60;
        StartWithPass(PassRecord(c.season, 0, 0, true));
        MoveClockTo(c.end - 3);
        EXPECT_EQ(Data().endTime, c.end);
        EXPECT_EQ(Pass().SecondsLeft(), 3);
        EXPECT_TRUE(Wallet().dataModel.heartExtra);
        Wait(4);
        EXPECT_TRUE(Pass().SeasonEnded());
        EXPECT_TRUE(Pass().isEndSeason);
        EXPECT_TRUE(Wallet().dataModel.heartExtra) << "the owner keeps the cap until the Finish";

        Quit();
        settings.now = c.end + 1;
        WriteRecord("CurrencyDbModel", R"({"heart":8,"heartExtra":true})");
        StartWithPass(PassRecord(c.season, 0, 0, true));
        EXPECT_TRUE(Pass().isEndSeason) << "closed over the end";
        EXPECT_TRUE(Wallet().dataModel.heartExtra);
        EXPECT_EQ(Wallet().dataModel.heart, 8);
    }
}

// A wiped device gets the pass back from the cloud copy, season, steps, claims and bank, with its heart cap.
TEST_F(BattlePassTest, TheCloudCopyBringsThePassBackAfterAWipe)
{
    StartWithPass(PassRecord(June, 4, 30, true, 600));
    Pass().ClaimFreeReward(2);
    Progress().SavePassLevel(25);
    Manager().SaveDataToCloud();
    Wait(1);
    EXPECT_EQ(Json::Parse(ReadFile(CloudPath("BattlePassCloudModel"))).value_or(Json())["bp"], Json(600));
    Quit();

    std::filesystem::remove_all(folder.Path() / "data");
    Start();
    EXPECT_EQ(Data().curSeason, June);
    EXPECT_EQ(Data().levelCompleted, 4);
    EXPECT_EQ(Data().levelPoint, 30);
    EXPECT_EQ(Data().bankPoint, 600);
    EXPECT_TRUE(Data().passActive);
    EXPECT_TRUE(Data().listFreeReward[2]);
    EXPECT_FALSE(Data().listFreeReward[1]);
    Wait(1.1);
    EXPECT_TRUE(Wallet().dataModel.heartExtra);
}

TEST_F(BattlePassTest, ARecordOfAnotherDeviceOrListIsRepaired)
{
    WriteRecord("BattlePassDbModel",
                R"({"curSeason":0,"levelCompleted":99,"levelPoint":-5,"bankPoint":90000,"tempSeason":7,"tempPoint":3,)"
                R"("listFreeReward":[true]})");
    StartAtHomeAfterAd(19);
    EXPECT_EQ(Data().curSeason, June);
    EXPECT_EQ(Data().endTime, EndOfJune);
    EXPECT_EQ(Data().levelCompleted, 30);
    EXPECT_EQ(Data().levelPoint, 0);
    EXPECT_EQ(Data().bankPoint, 3000);
    EXPECT_EQ(Data().tempPoint, 0);
    EXPECT_EQ(Data().listFreeReward.size(), 30);
    EXPECT_TRUE(Data().listFreeReward[0]);
    EXPECT_EQ(Data().listPassReward.size(), 30);
}

}
