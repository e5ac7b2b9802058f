/*
 * Plays the challenge feature from the home screen: opening the list, winning a whole run, winning
 * one sub-level under repeated calls, and leaving a run by loss or retreat. The fixture's helpers
 * form a chain: the list must be open before a challenge is started, and the board must be running
 * before it is solved. Progress is one number for each challenge, -1 before its first start, 0
 * once started, and then the most sub-levels won in a run. The tests read it through the manager,
 * as stars on the list and from the saved record.
 */
#include "Drive/BoardView.h"
#include "Features/Challenge/ChallengeManager.h"
#include "Features/Challenge/PopupChallengeCtrl.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/HomeUI/GameUIHomeCtrl.h"
#include "Gameplay/GameplayController.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

// A player with 120 gold and 7 tickets and no ads, just below the first challenge's level.
class ChallengeRunJourney : public GameFixture {
protected:
    void SetUp() override
    {
        WriteRecord("ShopDbModel", R"({"removeAd":true})");
        // The gold and tickets start above zero so that a reward that replaced the balance would
        // show. With 50 gold earned, the first journey must end at 120 + 50 = 170.
        WriteRecord("CurrencyDbModel", R"({"gold":120,"ticket":7,"heart":5})");
    }

    static ChallengeManager& Challenges() { return *ChallengeManager::Instance(); }
    static GameplayController& Board() { return *GameplayController::Instance(); }

    // The list, the chosen challenge's start popup and its play button, all by pointer.
    void StartChosenChallenge()
    {
        // Needs the list open with a challenge selected. The start popup opens on top of the list,
        // so both names are expected, in that order.
        driver->Tap("btnPlayCrazy");
        Wait(0.6);
        ASSERT_THAT(Popups(), ElementsAre("PopupChallengeCtrl", "PopupLevelStartChallengeCtrl"));
        driver->Tap("btnLevelCrazy");
        WaitFor([] { return Board().GameplayRunning(); });
        ASSERT_THAT(Popups(), IsEmpty());
    }

    // Polls every half second, 20 seconds by default, and returns at once if the condition already
    // holds. The condition is evaluated again in the assertion, so it must have no side effects.
    void WaitFor(const std::function<bool()>& done, int halfSeconds = 40)
    {
        for (int i = 0; i < halfSeconds && !done(); ++i)
            Wait(0.5);
        ASSERT_TRUE(done()) << testing::PrintToString(Popups());
    }

    void OpenListFromHome()
    {
        driver->Tap("btnChallenge");
        Wait(1.2);
        ASSERT_THAT(Popups(), ElementsAre("PopupChallengeCtrl"));
    }

    // Draws a cell's stars as text, with the level counted from zero. Inactive slots are left out,
    // so the length shows how many slots the challenge has: two stars won out of three give "**.".
    static std::string Stars(int32_t level)
    {
        const Object& cell = PopupChallengeCtrl::Instance()->Cells()[static_cast<size_t>(level)].GetObject();
        std::string stars;
        for (int i = 0; i < ChallengeLevelUICtrl::StarCount; ++i) {
            if (cell.Find(fmt::format("starSlot{}", i))->IsActiveSelf())
                stars += cell.Find(fmt::format("star{}", i))->IsActiveSelf() ? '*' : '.';
        }
        return stars;
    }
};

}

TEST_F(ChallengeRunJourney, FromTheLockedButtonThroughEverySubLevelToTheReward)
{
    StartAtHomeAfterAd(47);
    driver->Tap("btnChallenge");
    Wait(0.3);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(TextOf("txtMsg"), "Unlocks at level 50");

    Wait(2);
    Progress().SavePassLevel(49);
    // Other widgets share the name notify, so the second check makes sure that the badge on the
    // challenge button itself is on.
    EXPECT_TRUE(IsShown("notify")
                && GameUIHomeCtrl::Instance()->GetObject().Find("btnChallenge")->Find("notify")->IsActiveSelf());
    OpenListFromHome();
    EXPECT_EQ(Stars(0), "...");
    StartChosenChallenge();
    EXPECT_EQ(Challenges().GetLevelCrazyStatus(0), 0);
    EXPECT_FALSE(Challenges().hasNotify);

    const size_t subLevels = Challenges().configModel.listLevelCrazy[0].listLevel.size();
    for (size_t won = 1; won <= subLevels; ++won) {
        Drive::Solve(*driver);
        EXPECT_EQ(Challenges().GetLevelCrazyStatus(0), static_cast<int32_t>(won));
        // After a win the board moves on to the next sub-level by itself. Sub-levels count from
        // zero, so after the first win the board must be running number 1. The last win has no
        // successor and leads to the result popup instead.
        if (won < subLevels)
            WaitFor([won] {
                return Board().SubLevelOfGameplay() == static_cast<int32_t>(won) && Board().GameplayRunning();
            });
    }
    WaitFor([this] { return Popups() == std::vector<std::string>{"PopupLevelCompleteChallengeCtrl"}; });
    // Read while the result popup is still up, for comparison with the wallet after the claim.
    const int32_t tickets = Board().TicketCollected();
    EXPECT_EQ(TextOf("txtGoldReward"), "x50") << "fifteen for each of the two hard sub-levels, twenty for the hardest";
    EXPECT_EQ(TextOf("txtTicketReward"), fmt::format("x{}", tickets));
    EXPECT_EQ(tickets, 75) << "a ticket for each guest of the three sub-levels";

    Wait(1);
    driver->Tap("btnClaim");
    Wait(3);
    EXPECT_THAT(Popups(), ElementsAre("PopupChallengeCtrl"));
    EXPECT_TRUE(GameUIHomeCtrl::Instance()->IsActive());
    EXPECT_EQ(Stars(0), "***");
    const Json wallet = ReadRecord("CurrencyDbModel");
    EXPECT_EQ(wallet["gold"], Json(120 + 50));
    EXPECT_EQ(wallet["ticket"], Json(7 + tickets));
    EXPECT_EQ(wallet["heart"], Json(5));
    EXPECT_EQ(ReadRecord("ChallengeDbModel")["listLevelCrazyStatus"].Dump(), "[3,-1,-1,-1,-1,-1,-1,-1,-1,-1]");
    EXPECT_EQ(Events("challenge_crazy_complete").size(), subLevels);
    EXPECT_EQ(Progress().dataModel.levelHighest, 49) << "a challenge moves no campaign level";
}

// However many of the win's routines find the board won, the sub-level is booked once.
TEST_F(ChallengeRunJourney, ASubLevelIsWonOnce)
{
    StartAtHomeAfterAd(60);
    OpenListFromHome();
    StartChosenChallenge();
    // Two calls in a row and a third after a short wait cover both an immediate and a delayed
    // repeat; the status must be 1, not 3.
    Board().WinGame();
    Board().WinGame();
    Wait(0.1);
    Board().WinGame();
    EXPECT_EQ(Challenges().GetLevelCrazyStatus(0), 1);
    EXPECT_EQ(Board().SubLevelOfGameplay(), 1);
    EXPECT_EQ(Events("challenge_crazy_complete").size(), 1u);
}

// A loss and a retreat both lead back to the list; neither costs a heart, and the best run stays.
TEST_F(ChallengeRunJourney, AFailedRunAndARetreatReopenTheListAndKeepTheBestRun)
{
    // The stored list holds a single entry; the record checked at the end has ten, the rest filled
    // with -1.
    WriteRecord("ChallengeDbModel", R"({"levelCrazySelected":0,"listLevelCrazyStatus":[2]})");
    StartAtHomeAfterAd(120);
    OpenListFromHome();
    // Button names count from one and the status list from zero, so this picks index 1.
    driver->Tap("btnChallenge2");
    Wait(0.2);
    StartChosenChallenge();
    EXPECT_EQ(Challenges().GetLevelCrazyStatus(1), 0);

    Board().CheatEndTime();
    WaitFor([this] { return Popups() == std::vector<std::string>{"PopupTimeOutCtrl"}; });
    Wait(1);
    driver->Tap("btnRetreat");
    WaitFor([this] { return Popups() == std::vector<std::string>{"PopupLevelFailedCtrl"}; });
    Wait(1);
    driver->Tap("btnClosePopup");
    Wait(1.2);
    EXPECT_THAT(Popups(), ElementsAre("PopupChallengeCtrl"));
    EXPECT_TRUE(GameUIHomeCtrl::Instance()->IsActive());
    EXPECT_EQ(Stars(1), "....") << "started, nothing won";
    EXPECT_FALSE(PopupChallengeCtrl::Instance()->Cells()[1].iconNotify.IsActiveSelf());

    driver->Tap("btnChallenge1");
    Wait(0.2);
    StartChosenChallenge();
    Drive::Solve(*driver);
    // The retreat has to come after one win, so that the run's 1 is below the stored best of 2 and
    // must not replace it.
    WaitFor([] { return Board().SubLevelOfGameplay() == 1 && Board().GameplayRunning(); });
    driver->Tap("btnPause");
    Wait(0.6);
    driver->Tap("btnQuit");
    Wait(0.6);
    ASSERT_THAT(Popups(), ElementsAre("PopupConfirmRetreatCtrl"));
    driver->Tap("btnConfirm");
    Wait(1.2);
    EXPECT_THAT(Popups(), ElementsAre("PopupChallengeCtrl"));
    EXPECT_FALSE(GameUIGameplayCtrl::Instance()->IsActive());
    EXPECT_EQ(Stars(0), "**.") << "the run won one sub-level; the best run had two";
    EXPECT_EQ(ReadRecord("CurrencyDbModel")["heart"], Json(5));
    EXPECT_EQ(ReadRecord("ChallengeDbModel")["listLevelCrazyStatus"].Dump(), "[2,0,-1,-1,-1,-1,-1,-1,-1,-1]");
}

}
