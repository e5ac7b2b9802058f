#include "BaseGame/Common/LocalClock.h"
#include "Drive/BoardView.h"
#include "Features/LevelRaceFixture.h"
#include "Gameplay/GameplayController.h"
#include "Support/TimeZone.h"

namespace YmoGames::Tests {

namespace {

constexpr int64_t Hour = 60 * 60;
constexpr int64_t Day = 24 * Hour;

class LevelRaceJourney : public LevelRaceFixture {
protected:
    // A player at that level without ads, so that the level popups have room for the race, on the home screen.
    void StartPlayer(int level)
    {
        WriteRecord("ShopDbModel", R"({"removeAd":true})");
        StartAtHomeAfterAd(level);
        CloseStartPopups();
    }

    // The day's popups that greet the player, the race's among them.
    void CloseStartPopups()
    {
        for (int i = 0; i < 8 && !Popups().empty(); ++i) {
            driver->Tap("btnClose");
            Wait(0.8);
        }
        ASSERT_THAT(Popups(), IsEmpty());
    }

    // Closes the day's other popups, which come before the race's, and says what is left.
    std::vector<std::string> StartUpToTheRace(int level)
    {
        WriteRecord("ShopDbModel", R"({"removeAd":true})");
        StartAtHomeAfterAd(level);
        for (int i = 0; i < 8 && !Popups().empty() && !Popups().back().starts_with("PopupLevelRace"); ++i) {
            driver->Tap("btnClose");
            Wait(0.8);
        }
        return Popups();
    }

    // Plays the level that the level-start popup offers, by its solution, up to its complete popup.
    void WinFromLevelStart()
    {
        ASSERT_THAT(Popups(), ElementsAre("PopupLevelStartCtrl"));
        driver->Tap("btnPlay");
        const auto isWon = [&] { return Popups() == std::vector<std::string>{"PopupLevelCompleteCampaignCtrl"}; };
        for (int i = 0; i < 20 && !isWon(); ++i)
            Wait(0.5);
        if (!isWon() && GameplayController::Instance()->GameplayRunning())
            Drive::Solve(*driver);
        for (int i = 0; i < 40 && !isWon(); ++i)
            Wait(0.5);
        ASSERT_THAT(Popups(), ElementsAre("PopupLevelCompleteCampaignCtrl"));
        Wait(5);
    }

    std::string RaceButtonText() { return TextOf("btnLevelRace"); }

    // Moves the clock on to a moment of the local day, in seconds after midnight, or of the next one.
    void SetTimeOfDay(int64_t seconds)
    {
        const YmoUtils::LocalTime local = ToLocalTime(driver->Now());
        const int64_t sinceMidnight = (local - std::chrono::floor<std::chrono::days>(local)).count();
        int64_t step = seconds - sinceMidnight;
        if (step < 0)
            step += Day;
        driver->MoveClock(static_cast<double>(step));
    }
};

}

// A race of two levels, with the prizes as they ship, keeps the journey short.
TEST_F(LevelRaceJourney, FromTheLockedButtonThroughTwoWonLevelsToTheFirstPrize)
{
    SetRemote(
        {{"level_race_config", R"({"hb":1800,"et":43200,"nl":2,"nu":5,"ts":30,"nf":200,"it":180,"xt":7200,"rw":[)"
                               R"({"t":1,"r":[{"t":0,"v":500},{"t":3,"v":3600},{"t":100,"v":1},{"t":101,"v":1}]},)"
                               R"({"t":2,"r":[{"t":0,"v":300}]},{"t":3,"r":[{"t":0,"v":150}]}]})"}});
    StartPlayer(8);
    ASSERT_EQ(Race().configModel.numbLevel, 2);
    EXPECT_TRUE(IsShown("btnLevelRace"));
    EXPECT_EQ(RaceButtonText(), "Level 10");
    OpenRace();
    EXPECT_THAT(Popups(), IsEmpty());

    // The ninth level opens the race: the button shows its badge for the day's free race.
    TapPlay();
    Wait(0.6);
    WinFromLevelStart();
    TapAndSettle("btnClaim");
    ASSERT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(RaceButtonText(), "Race");
    EXPECT_TRUE(Race().hasNotify);

    // The race's lesson waits for the won level's rewards to land before its button flies home.
    Wait(2.5);
    OpenRace();
    ASSERT_THAT(Popups(), ElementsAre("PopupLevelRaceNewCtrl"));
    EXPECT_EQ(TextOf("txtDescription"), "Be the first to win 2 levels!");
    TapAndSettle("btnStartNewRace");
    ASSERT_THAT(Popups(), ElementsAre("PopupLevelRaceRunningCtrl"));
    EXPECT_TRUE(Wallet().HasEndlessHearts());
    EXPECT_EQ(TextOf("txtPoint"), "0/2");

    // Continue leads through the level start, whose panel follows the race, into the next level.
    driver->Tap("btnContinue");
    Wait(0.6);
    EXPECT_TRUE(IsShown("objRunning"));
    EXPECT_FALSE(IsShown("objFinish"));
    WinFromLevelStart();
    EXPECT_EQ(Record().racePoint, 1);
    EXPECT_TRUE(IsShown("objRunning"));
    EXPECT_FALSE(IsShown("objFinish"));
    TapAndSettle("btnClaim");
    EXPECT_THAT(Popups(), IsEmpty());

    // The second win ends the race in full; the complete popup shows only the player's place.
    TapPlay();
    Wait(0.6);
    WinFromLevelStart();
    EXPECT_TRUE(Race().IsEnded());
    EXPECT_TRUE(IsShown("objFinish"));
    EXPECT_FALSE(IsShown("btnFinish"));
    EXPECT_EQ(TextOf("txtRankFinished"), "You finished 1st!");

    // Home again, the standings wait for the player, and Finish leads to the prize.
    TapAndSettle("btnClaim");
    ASSERT_THAT(Popups(), ElementsAre("PopupLevelRaceRunningCtrl"));
    EXPECT_TRUE(IsShown("btnFinish"));
    TapAndSettle("btnFinish");
    ASSERT_THAT(Popups(), ElementsAre("PopupLevelRaceEndCtrl"));
    EXPECT_TRUE(IsShown("objRwWin"));

    const int64_t gold = Wallet().dataModel.gold;
    const int32_t freeze = Booster(BoosterIndex::Time);
    const int32_t jump = Booster(BoosterIndex::Jump);
    const int64_t endless = Wallet().dataModel.heartEndlessTime;
    TapAndSettle("btnClaim");
    EXPECT_EQ(Wallet().dataModel.gold, gold + 500);
    EXPECT_EQ(Booster(BoosterIndex::Time), freeze + 1);
    EXPECT_EQ(Booster(BoosterIndex::Jump), jump + 1);
    EXPECT_EQ(Wallet().dataModel.heartEndlessTime, endless + 3600);

    // The next race is offered at once, for an ad, since today's free one is used.
    ASSERT_THAT(Popups(), ElementsAre("PopupLevelRaceNewCtrl"));
    EXPECT_TRUE(IsShown("btnAdStartNewRace"));
    TapAndSettle("btnClose");
    EXPECT_TRUE(IsShown("notifyLevelRaceAd"));
    Start();
    EXPECT_EQ(Wallet().dataModel.gold, gold + 500);
    EXPECT_TRUE(Race().IsNewRace());
}

TEST_F(LevelRaceJourney, TheDayStartsWithTheRaceOfferOnceAndWithAWaitingResultEveryTime)
{
    // A new player's first day is the quests' own; the race greets from the next day on.
    StartUpToTheRace(14);
    Quit();
    settings.now += 24 * Hour;
    EXPECT_THAT(StartUpToTheRace(14), ElementsAre("PopupLevelRaceNewCtrl"));
    TapAndSettle("btnStartNewRace");
    TapAndSettle("btnClose");
    Race().AddLevelPassed(Race().configModel.numbLevel);
    for (int start = 0; start < 2; ++start)
        EXPECT_THAT(StartUpToTheRace(14), ElementsAre("PopupLevelRaceRunningCtrl"));

    // Once the result is taken the offer of the next race, which costs an ad today, does not come again.
    TapAndSettle("btnFinish");
    TapAndSettle("btnClaim");
    TapAndSettle("btnClose");
    EXPECT_THAT(StartUpToTheRace(14), IsEmpty());
    Quit();
    settings.now += 24 * Hour;
    EXPECT_THAT(StartUpToTheRace(14), ElementsAre("PopupLevelRaceNewCtrl"));
    EXPECT_TRUE(IsShown("btnStartNewRace"));
}

TEST_F(LevelRaceJourney, TheRaceEndsOnItsTimeWhetherTheGameRunsOrNot)
{
    StartPlayer(14);
    ASSERT_TRUE(Race().StartNewRace(false));
    OpenRace();
    ASSERT_THAT(Popups(), ElementsAre("PopupLevelRaceRunningCtrl"));
    EXPECT_EQ(TextOf("txtTimeLeft"), "12h00m");
    driver->MoveClock(Race().configModel.existTime);
    Wait(2.1);
    EXPECT_EQ(TextOf("txtTimeLeft"), "Ended");
    EXPECT_TRUE(IsShown("btnFinish"));
    TapAndSettle("btnClose");
    EXPECT_EQ(RaceButtonText(), "Ended");
    EXPECT_TRUE(IsShown("notify"));

    // A race that runs out while the game is closed has ended when it comes back.
    ASSERT_TRUE(Race().FinishRace(0));
    ASSERT_TRUE(Race().StartNewRace(true));
    const int64_t length = Race().configModel.existTime;
    Quit();
    settings.now += length + Hour;
    StartPlayer(14);
    EXPECT_TRUE(Race().IsEnded());
    EXPECT_EQ(RaceButtonText(), "Ended");
    OpenRace();
    ASSERT_THAT(Popups(), ElementsAre("PopupLevelRaceRunningCtrl"));
    EXPECT_TRUE(IsShown("btnFinish"));
}

TEST_F(LevelRaceJourney, MidnightBringsBackTheFreeRaceButLeavesARunningOneAlone)
{
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "running");
        StartPlayer(14);
        SetTimeOfDay(23 * Hour);
        Wait(1.1);
        ASSERT_TRUE(Race().StartNewRace(!Race().IsFreeStart()));
        const int64_t started = Record().startTime;
        Wait(1.1);
        EXPECT_FALSE(Race().hasNotify);
        if (closed) {
            Quit();
            settings.now += 2 * Hour;
            StartPlayer(14);
        } else {
            SetTimeOfDay(1 * Hour);
            Wait(1.1);
        }
        EXPECT_TRUE(Record().inRace);
        EXPECT_EQ(Record().startTime, started);
        EXPECT_TRUE(Race().IsFreeStart());
        EXPECT_TRUE(Race().hasNotify);
        EXPECT_TRUE(IsShown("notify"));
        EXPECT_EQ(RaceButtonText(), YmoUtils::FormatTimeDayHourOrHourMinuteOrMinuteSecond(Race().TimeLeft()));
        OpenRace();
        EXPECT_THAT(Popups(), ElementsAre("PopupLevelRaceRunningCtrl"));
        EXPECT_TRUE(IsShown("btnContinue"));
        Race().ResetData();
        Quit();
    }
}

TEST_F(LevelRaceJourney, AClockSetBackNeitherRewindsTheRaceNorGivesAFreeRaceTwice)
{
    StartPlayer(14);
    SetTimeOfDay(10 * Hour);
    Wait(1.1);
    ASSERT_TRUE(Race().StartNewRace(false));
    driver->MoveClock(Hour);
    Race().AddLevelPassed(1);
    EXPECT_EQ(Record().finishTime, Hour);

    // Back to the day before, with the game running and then with it closed.
    driver->MoveClock(-Day);
    Wait(1.1);
    Race().AddLevelPassed(1);
    EXPECT_EQ(Record().racePoint, 2);
    EXPECT_EQ(Record().finishTime, Hour);
    EXPECT_FALSE(Race().IsFreeStart());
    Quit();
    settings.now -= Hour;
    StartPlayer(14);
    EXPECT_TRUE(Record().inRace);
    EXPECT_EQ(Record().racePoint, 2);
    EXPECT_FALSE(Race().IsFreeStart());
    OpenRace();
    EXPECT_THAT(Popups(), ElementsAre("PopupLevelRaceRunningCtrl"));
    EXPECT_TRUE(IsShown("btnContinue"));
}

TEST_F(LevelRaceJourney, AfterThreeWeeksAwayTheResultWaitsAndTheNextRaceIsFree)
{
    StartPlayer(14);
    ASSERT_TRUE(Race().StartNewRace(false));
    Race().AddLevelPassed(3);
    Quit();
    settings.now += 21 * Day;
    StartPlayer(14);
    EXPECT_TRUE(Race().IsEnded());
    EXPECT_TRUE(Race().IsFreeStart());
    OpenRace();
    TapAndSettle("btnFinish");
    ASSERT_THAT(Popups(), ElementsAre("PopupLevelRaceEndCtrl"));
    // Every opponent has run its whole course by now, and the player has not finished.
    for (const LevelRaceUserDbModel& opponent : Record().listUser)
        EXPECT_EQ(opponent.point,
                  Race().configModel.listFakeUser[static_cast<size_t>(opponent.index)].listTimeToLevel.back());
    EXPECT_TRUE(IsShown("objRwLose"));
    TapAndSettle("btnContinue");
    ASSERT_THAT(Popups(), ElementsAre("PopupLevelRaceNewCtrl"));
    EXPECT_TRUE(IsShown("btnStartNewRace"));
}

// The race lasts its seconds whatever the wall clock says, and the free race comes back once a local day, also on the
// nights on which the clocks go forward or back.
TEST_F(LevelRaceJourney, SummerTimeChangesNeitherTheRaceNorTheDays)
{
    const TimeZoneScope berlin("Europe/Berlin");
    // 22:00 on the Saturdays before the last Sundays of March and October 2026; the night passes with the game
    // running, or closed.
    for (const int64_t eve : {int64_t{1'774'731'600}, int64_t{1'792'872'000}}) {
        for (const bool closed : {false, true}) {
            SCOPED_TRACE(fmt::format("{} {}", eve, closed ? "closed" : "running"));
            settings.now = eve;
            WriteRecord("LevelRaceDbModel", R"({"raceVer":1})");
            StartPlayer(14);
            Wait(1.1);
            ASSERT_TRUE(Race().StartNewRace(false));
            const int64_t length = Race().configModel.existTime;
            if (closed) {
                Quit();
                settings.now += length - 3;
                StartPlayer(14);
            } else {
                driver->MoveClock(static_cast<double>(length - 3));
                Wait(1.1);
            }
            EXPECT_TRUE(Record().inRace);
            EXPECT_TRUE(Race().IsFreeStart());
            EXPECT_EQ(Record().dayOfYear, LocalDay::Today().dayOfYear);
            Wait(3);
            EXPECT_FALSE(Record().inRace);
            ASSERT_TRUE(Race().FinishRace(0));
            ASSERT_TRUE(Race().StartNewRace(false));
            // The rest of that Sunday brings no second free race.
            SetTimeOfDay(23 * Hour);
            Wait(1.1);
            EXPECT_FALSE(Race().IsFreeStart());
            Race().ResetData();
            Quit();
        }
    }
}

}
