/*
 * Plays one prepared level through the real screens and checks what an early end costs. The
 * fixture saves a player at level 11, swaps that level for a small board, gets past the opening ad
 * and waits until the board takes moves. The tests then run the clock out or quit from the pause,
 * and compare popups, texts, saved records and logged events with the hearts counted at the start.
 */
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/HomeUI/GameUIHomeCtrl.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/LevelRunTests.h"

namespace YmoGames::Tests {

namespace {

// A player at level 11, with ads, who starts the level from its start popup and leaves it early.
class LevelScreenJourney : public LevelRunTest {
protected:
    void SetUp() override
    {
        WriteRecord("GameplayDbModel", R"({"levelSelected":10,"levelHighest":10})");
        Start();
        // A yellow guest for whom there is no seat keeps the level going.
        auto& levels = Progress().configModel.listLevel;
        // Index 10 must exist before it is replaced, so a shorter list is filled up with copies of
        // its first level; a longer one keeps its size.
        levels.resize(std::max<size_t>(levels.size(), 11), levels.front());
        levels[10] = Board(4, 3, {{2, 1, ObjectType::Blue}}, {{0, ObjectType::Yellow}});
        // Past the app-open ad.
        WatchAd();
        GameUIGameplayCtrl::Instance()->PlayCampaign();
        Wait(0.5);
        ASSERT_THAT(Popups(), ElementsAre("PopupLevelStartCtrl"));
        driver->Tap("btnPlay");
        // Polls for at most 20 times 0.25, that is 5 seconds, so a level that never gets ready
        // fails the assertion below instead of hanging.
        for (int i = 0; i < 20 && !Level().IsReadyForMove(); ++i)
            Wait(0.25);
        ASSERT_TRUE(Level().IsReadyForMove());
        // Read once the level is running, so that the tests measure only what losing it costs.
        hearts = Wallet().dataModel.heart;
    }

    // Sits through a house ad's countdown and closes it.
    void WatchAd()
    {
        // Goes on waiting while the countdown shows or the close button is still missing, at most
        // ten times.
        for (int second = 0; second < 10 && (IsShown("countdown") || !IsShown("btnCloseAd")); ++second)
            Wait(1);
        driver->Tap("btnCloseAd");
        Wait(1);
    }

    int32_t hearts = 0;
};

}

TEST_F(LevelScreenJourney, ATimeOutIsExtendedByAnAdAndTheNextOneLosesTheLevel)
{
    Level().CheatEndTime();
    Wait(1.5);
    ASSERT_THAT(Popups(), ElementsAre("PopupTimeOutCtrl"));
    EXPECT_EQ(TextOf("txtADsLimit"), "Free (3)");
    driver->Tap("btnADs");
    WatchAd();

    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(TextOf("txtTimeLeft"), "00:30");
    Wait(2.1);
    EXPECT_EQ(TextOf("txtTimeLeft"), "00:28");

    // The second time-out must end the level although only one ad was used, so no time-out popup
    // is expected here.
    Level().CheatEndTime();
    Wait(4);
    EXPECT_THAT(Popups(), ElementsAre("PopupLevelFailedCtrl"));
    EXPECT_EQ(ReadRecord("GameplayDbModel")["adsKeepPlayingUsed"], Json(1));
    EXPECT_EQ(ReadRecord("CurrencyDbModel")["heart"], Json(hearts - 1));
    // Levels are saved from zero and reported from one: the saved 10 is the event's 11.
    EXPECT_THAT(Events("level_lose"), ElementsAre(HasSubstr(R"("level":"11")")));
    EXPECT_THAT(Events("ads_reward_complete"), Contains(HasSubstr("keep_playing")));
}

TEST_F(LevelScreenJourney, GivingUpFromThePauseGoesStraightHomeAndCostsTheHeart)
{
    driver->Tap("btnPause");
    Wait(0.5);
    EXPECT_THAT(Popups(), ElementsAre("PopupPauseGameCtrl"));
    driver->Tap("btnQuit");
    Wait(0.5);
    EXPECT_EQ(TextOf("txtTitle"), "Level 11");
    driver->Tap("btnConfirm");
    Wait(4);

    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_TRUE(GameUIHomeCtrl::Instance()->IsActive());
    EXPECT_FALSE(GameUIGameplayCtrl::Instance()->IsActive());
    const Json progress = ReadRecord("GameplayDbModel");
    EXPECT_EQ(progress["isPlayLevel"], Json(false));
    EXPECT_EQ(progress["retryCount"], Json(1));
    EXPECT_EQ(ReadRecord("CurrencyDbModel")["heart"], Json(hearts - 1));
    EXPECT_THAT(Events("level_lose"), ElementsAre(HasSubstr(R"("level":"11")")));

    // The abandoned level was booked already: starting again costs nothing more.
    Start();
    EXPECT_EQ(Wallet().dataModel.heart, hearts - 1);
}

}
