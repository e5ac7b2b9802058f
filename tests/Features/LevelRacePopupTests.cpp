/*
 * Plays the race through its popups in the running game and checks what is shown, what reaches the
 * wallet and what stays in the race record. Where the outcome matters, EndRace brings a race
 * straight to it through the manager, and the test then opens the result and claims, continues or
 * closes. Rewards land a moment after a tap, so the wallet is checked after a wait, against
 * amounts read beforehand.
 */
#include "Features/LevelRaceFixture.h"

namespace YmoGames::Tests {

namespace {

class LevelRacePopupTest : public LevelRaceFixture {
protected:
    void SetUp() override { StartAtHomeAfterAd(14); }

    // A race that the player has won in full at that place, or lost with one level short.
    void EndRace(int32_t place, bool inFull = true)
    {
        // Puts aside whatever race came before, since StartNewRace refuses while one runs; passing
        // true gets past the limit of one free race a day.
        Record().inRace = false;
        Record().showNewRace = true;
        ASSERT_TRUE(Race().StartNewRace(true));
        const int32_t levels = Race().configModel.numbLevel;
        // The draw picks opponents from the whole field of racers. Numbering them 0 to 3 ties them
        // to the racers set up below, so with `place` 2 racers 0 and 1 finish and the player comes
        // third.
        for (size_t i = 0; i < Record().listUser.size(); ++i)
            Record().listUser[i].index = static_cast<int32_t>(i);
        // Fixed racers: the first `place` have finished at once, the others never win a level.
        for (LevelRaceFakeUserCfModel& racer : Race().configModel.listFakeUser) {
            const bool ahead = racer.index < place;
            racer.listTimeToLevel.assign(1, ahead ? levels : 0);
            // The table is looked up by level, from 0 up to and including the last, hence one
            // entry more than there are levels.
            racer.listLevelToTime.assign(static_cast<size_t>(levels) + 1, 0);
        }
        // A tie in levels and time goes to the player, so without this minute a full win would
        // rank first whatever `place` says.
        driver->MoveClock(60);
        Race().AddLevelPassed(inFull ? levels : levels - 1);
        if (!inFull) {
            // Nine levels of ten do not end the race by themselves: its time has to run out, and
            // the race clock needs a tick to notice.
            driver->MoveClock(Race().configModel.existTime);
            Wait(1.1);
        }
        ASSERT_TRUE(Race().IsEnded());
    }
};

}

TEST_F(LevelRacePopupTest, TheFreeStartGivesWayToTheAdvertisedOneAndEachStartPaysItsHeartsOnce)
{
    OpenRace();
    ASSERT_THAT(Popups(), ElementsAre("PopupLevelRaceNewCtrl"));
    EXPECT_TRUE(IsShown("btnStartNewRace"));
    EXPECT_FALSE(IsShown("btnAdStartNewRace"));
    EXPECT_EQ(TextOf("txtHeartTimeReward"), "+30m");

    driver->Tap("btnStartNewRace");
    Wait(3);
    EXPECT_THAT(Popups(), ElementsAre("PopupLevelRaceRunningCtrl"));
    // Paid as the icon lands, a moment after the start.
    const int64_t endlessLeft = Wallet().dataModel.heartEndlessTime - driver->Now();
    // heartEndlessTime is a point in time, not a length. The half hour is paid somewhere within
    // the three seconds waited, so between 1797 and 1800 seconds are left.
    EXPECT_TRUE(endlessLeft > 1800 - 3 && endlessLeft <= 1800) << endlessLeft;
    EXPECT_THAT(audio.played, Contains("UnlockItem"));
    EXPECT_TRUE(IsShown("btnContinue"));
    EXPECT_FALSE(IsShown("btnFinish"));
    EXPECT_EQ(TextOf("txtTimeLeft"), "11h59m");

    // The same day, after that race, only an ad starts the next one.
    Race().AddLevelPassed(Race().configModel.numbLevel);
    TapAndSettle("btnFinish");
    ASSERT_THAT(Popups(), ElementsAre("PopupLevelRaceEndCtrl"));
    TapAndSettle("btnClaim");
    ASSERT_THAT(Popups(), ElementsAre("PopupLevelRaceNewCtrl"));
    EXPECT_FALSE(IsShown("btnStartNewRace"));
    ASSERT_TRUE(IsShown("btnAdStartNewRace"));
    const int64_t endless = Wallet().dataModel.heartEndlessTime;
    driver->Tap("btnAdStartNewRace");
    CloseAd();
    Wait(3);
    EXPECT_TRUE(Record().inRace);
    EXPECT_THAT(Popups(), ElementsAre("PopupLevelRaceRunningCtrl"));
    // The first half hour is still running, so the second is added to its end and not counted from
    // now.
    EXPECT_EQ(Wallet().dataModel.heartEndlessTime, endless + 1800);
}

TEST_F(LevelRacePopupTest, ASecondPlacePaysItsOwnRewardOnceAndLeavesTheConfigurationAlone)
{
    EndRace(1);
    OpenRace();
    ASSERT_THAT(Popups(), ElementsAre("PopupLevelRaceRunningCtrl"));
    EXPECT_TRUE(IsShown("notifyReward"));
    EXPECT_FALSE(IsShown("iconRewardClaimed"));
    TapAndSettle("btnFinish");
    ASSERT_THAT(Popups(), ElementsAre("PopupLevelRaceEndCtrl"));
    EXPECT_TRUE(IsShown("objRwWin"));
    EXPECT_FALSE(IsShown("objRwLose"));
    EXPECT_THAT(audio.played, Contains("SoundWin"));

    // Kept as text from before the claim, so that a payout which altered the configured items
    // themselves would show up in the comparison below.
    const Json second = WriteJson(Race().configModel.listWinReward[1].listRwItem);
    const int64_t gold = Wallet().dataModel.gold;
    const int32_t freeze = Booster(BoosterIndex::Time);
    TapAndSettle("btnClaim");
    EXPECT_EQ(Wallet().dataModel.gold, gold + 300);
    EXPECT_EQ(Booster(BoosterIndex::Time), freeze + 1);
    EXPECT_EQ(WriteJson(Race().configModel.listWinReward[1].listRwItem), second);
    EXPECT_TRUE(Record().showNewRace);
    // The rank is reported from 1, so place 1 reads as "2"; the duration is the minute by which
    // EndRace moved the clock.
    EXPECT_THAT(Events("level_race_complete"),
                ElementsAre(R"({"level":"15","point":"10","duration":"60","rank":"2"})"));
}

TEST_F(LevelRacePopupTest, ClosingTheResultPaysWhatIsDueAndASecondResultPaysNothing)
{
    EndRace(0);
    const int64_t gold = Wallet().dataModel.gold;
    driver->Open("PopupLevelRaceEndCtrl");
    // Both results are opened while the reward is still due, so the lower one still offers its
    // Claim after the upper one has paid.
    driver->Open("PopupLevelRaceEndCtrl");
    Wait(0.6);
    ASSERT_THAT(Popups(), ElementsAre("PopupLevelRaceEndCtrl", "PopupLevelRaceEndCtrl"));
    // The one on top is closed unclaimed, and pays; the next race's offer follows it, and is closed too.
    TapAndSettle("btnClose");
    EXPECT_EQ(Wallet().dataModel.gold, gold + 500);
    ASSERT_THAT(Popups(), ElementsAre("PopupLevelRaceEndCtrl", "PopupLevelRaceNewCtrl"));
    TapAndSettle("btnClose");
    // This claim reaches the lower result, whose race is already settled: no gold, no second
    // event, and no further offer of a race.
    TapAndSettle("btnClaim");
    EXPECT_EQ(Wallet().dataModel.gold, gold + 500);
    EXPECT_TRUE(Record().rewardClaimed);
    EXPECT_EQ(Events("level_race_complete").size(), 1u);
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(LevelRacePopupTest, ARaceLostOrFinishedBeyondThePrizesPaysNothingAndStillEnds)
{
    // Second place would earn a prize, but not with a level missing; the other player wins all
    // levels but comes fifth, behind all four opponents.
    for (const auto& [place, inFull] : {std::pair(1, false), std::pair(4, true)}) {
        SCOPED_TRACE(place);
        EndRace(place, inFull);
        const int64_t gold = Wallet().dataModel.gold;
        driver->Open("PopupLevelRaceEndCtrl");
        Wait(0.6);
        EXPECT_FALSE(IsShown("objRwWin"));
        EXPECT_TRUE(IsShown("objRwLose"));
        EXPECT_EQ(IsShown("iconLose"), !inFull);
        EXPECT_THAT(audio.played, Contains("SoundLose"));
        TapAndSettle("btnContinue");
        EXPECT_EQ(Wallet().dataModel.gold, gold);
        EXPECT_TRUE(Race().IsNewRace());
        // Closes the offer of the next race that follows the result, so that the second round
        // begins without popups.
        TapAndSettle("btnClose");
    }
}

TEST_F(LevelRacePopupTest, TheRunningPopupTurnsToFinishWhenTheTimeRunsOut)
{
    ASSERT_TRUE(Race().StartNewRace(false));
    OpenRace();
    // The popup is already open when the clock jumps close to the end, so it has to turn over by
    // itself, without being opened again.
    driver->MoveClock(Race().configModel.existTime - 1.5);
    Wait(1);
    EXPECT_TRUE(IsShown("btnContinue"));
    Wait(2.2);
    EXPECT_EQ(TextOf("txtTimeLeft"), "Ended");
    EXPECT_FALSE(IsShown("btnContinue"));
    EXPECT_TRUE(IsShown("btnFinish"));
}

TEST_F(LevelRacePopupTest, TheLevelStartPanelOffersARaceAndLeadsToTheResultOnceItHasEnded)
{
    TapPlay();
    ASSERT_THAT(Popups(), ElementsAre("PopupLevelStartCtrl"));
    // Still scaling in: deaf.
    driver->Tap("btnStartNewRace");
    EXPECT_FALSE(Record().inRace);
    Wait(0.6);
    driver->Tap("btnStartNewRace");
    Wait(0.2);
    EXPECT_TRUE(Record().inRace);
    // The panel changes over in place, without being reopened.
    EXPECT_FALSE(IsShown("objNew"));
    EXPECT_TRUE(IsShown("objRunning"));
    EXPECT_FALSE(IsShown("objFinish"));
    TapAndSettle("btnClose");

    EndRace(2);
    TapPlay();
    Wait(0.6);
    EXPECT_TRUE(IsShown("objFinish"));
    EXPECT_EQ(TextOf("txtRankFinished"), "You finished 3rd!");
    TapAndSettle("btnFinish");
    EXPECT_THAT(Popups(), ElementsAre("PopupLevelRaceEndCtrl"));
}

}
