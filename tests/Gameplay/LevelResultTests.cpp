/*
 * Drives the win, lose and challenge result popups in the running game and checks the gold, hearts
 * and buttons they leave behind. Each test edits the live config and progress models first and
 * opens a popup afterwards, so the popup comes up with those values. Play brings a level to its
 * start, Win adds the recorded pass and opens the win popup, and the tests then tap buttons by
 * name. The waits are part of the checks: a short one catches gold that is still pending, a longer
 * one lets an effect or a flight run out.
 */
#include "BaseGame/IaaIap/ADsManager.h"
#include "GameUI/DropItemController.h"
#include "GameUI/PopupController.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/Popup/LevelReward.h"
#include "Gameplay/Popup/PopupLevelCompleteCampaignCtrl.h"
#include "Gameplay/Popup/PopupLevelCompleteChallengeCtrl.h"
#include "Gameplay/Popup/PopupLevelFailedCtrl.h"
#include "Gameplay/Rules/LevelNumbers.h"
#include "Support/GameFixture.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Tests {

namespace {

class LevelResultTest : public GameFixture {
protected:
    // Past the intro, so that no level starts by itself, and below the app-open ad; past the splash, which sets the
    // level screen up.
    void SetUp() override
    {
        // The record has to be written before Start, so that the game comes up with it.
        WriteRecord("GameplayDbModel", R"({"levelSelected":9,"levelHighest":9})");
        Start();
        Wait(2);
    }

    static GameplayCfModel& Config() { return Progress().configModel; }
    // The last intro level is the one before this, counted from 0.
    static int32_t IntroEnd() { return TutorialManager::Instance()->configModel.levelOnlyInGamePlay - 1; }

    // Plays that level, counted from 0, up to where its result shows.
    void Play(int32_t level)
    {
        Progress().dataModel.levelSelected = level;
        // The highest level only rises here, so a test that needs a lower one has to set it after
        // calling Play.
        Progress().dataModel.levelHighest = std::max(Progress().dataModel.levelHighest, level);
        // A level number is not itself a list index; the mapping also takes the list's size.
        // Normal difficulty is forced on that entry so that goldWinNormal is the base the expected
        // gold is counted from.
        const auto index = CampaignListIndex(level, static_cast<int32_t>(Config().listLevel.size()));
        Config().listLevel[static_cast<size_t>(index)].difficultLevel = DifficultLevel::Normal;
        // A start is refused while a board is being built.
        while (GameplayController::Instance()->IsBuilding())
            Wait(0.1);
        GameplayController::Instance()->PlayCampaign();
        Wait(1);
    }

    // As the win records it before the popup opens.
    PopupLevelCompleteCampaignCtrl& Win(int32_t level)
    {
        Play(level);
        // Play counts levels from 0 while the pass is recorded as a count, so Win(20) records 21.
        Progress().SavePassLevel(level + 1);
        auto* popup = OpenPopup<PopupLevelCompleteCampaignCtrl>();
        Wait(0.3);
        return *popup;
    }

    // Sees one ad through: the close button is tapped 3.1 seconds after the start, and the last
    // wait leaves time for the popup to react.
    void WatchAd(std::string_view button)
    {
        driver->Tap(button);
        Wait(3.1);
        driver->Tap("btnCloseAd");
        Wait(0.5);
    }

    static int64_t Gold() { return Wallet().dataModel.gold; }
};

}

TEST_F(LevelResultTest, GoldFliesInTenthsAndTicketsOneByOneUpToNine)
{
    // A tenth of 25, rounded down, is 2, so nine flights carry 18 and the last takes the remaining
    // 7.
    EXPECT_THAT(SplitGoldFlights(25), ElementsAre(2, 2, 2, 2, 2, 2, 2, 2, 2, 7));
    EXPECT_THAT(SplitTicketFlights(9), ElementsAre(1, 1, 1, 1, 1, 1, 1, 1, 1));
    // Above nine, tickets are split like gold: nine flights of 2 and a last one of 5. Nothing to
    // pay gives no flights at all.
    EXPECT_THAT(SplitTicketFlights(23), ElementsAre(2, 2, 2, 2, 2, 2, 2, 2, 2, 5));
    EXPECT_THAT(SplitTicketFlights(0), IsEmpty());
}

TEST_F(LevelResultTest, InTheGoldModeTheWinsPointLandsAndItsTierAddsGoldBeforeTheDouble)
{
    Config().winStreakMode = 0;
    Config().goldWinNormal = 10;
    Config().winStreakGoldLevel = {3, 5, 7, 10};
    Config().winStreakGoldValue = {15, 25, 35, 50};
    Config().resetWinStreakGoldWhenMax = true;
    struct Case {
        int32_t before, after, gold;
    };
    // The last tier pays, and then the streak starts over.
    const Case cases[] = {{4, 5, 35}, {5, 6, 35}, {9, 0, 60}, {0, 1, 10}};
    // A win adds its point first and is paid by the tier that total has reached. From 4 it makes
    // 5, the second tier, so 10 + 25 = 35; 6 is still in that tier; 10 reaches the last, 10 + 50 =
    // 60, and resets to 0; 1 is below the first tier and pays the plain 10.
    for (const Case& c : cases) {
        // The streak survives from one round to the next, so it is cleared before the round's
        // starting points are added.
        Progress().ResetWinStreakReward();
        Progress().AddWinStreakPoint(c.before);
        const PopupLevelCompleteCampaignCtrl& popup = Win(20);
        EXPECT_TRUE(popup.OnWinStreakEffect());
        EXPECT_FALSE(IsShown("btnClaim")) << "the choice waits for the effect";

        Wait(5);
        EXPECT_EQ(Progress().dataModel.winStreakPoint, c.after) << c.before;
        EXPECT_EQ(popup.GoldReward(), c.gold) << c.before;
        EXPECT_EQ(TextOf("txtGoldReward"), fmt::format("x{}", c.gold));
        EXPECT_EQ(TextOf("txtWinStreakPoint"), std::to_string(c.after));
        ASSERT_TRUE(IsShown("btnClaim"));

        // The balance is read before the ad, so the difference holds the whole payment: in the
        // first case 2 * 35 = 70, not 35 + 10.
        const int64_t before = Gold();
        WatchAd("btnADsX2Reward");
        Wait(3);
        DropItemController::Instance()->PayAll();
        EXPECT_EQ(Gold(), before + 2 * c.gold) << "the double comes after the streak's gold";
        EXPECT_THAT(Popups(), IsEmpty());
    }
}

TEST_F(LevelResultTest, TheIntroPaysAtOnceAndGoesOnWhileLaterLevelsFlyHome)
{
    Config().winStreakMode = 1;
    Config().goldWinNormal = 10;
    // The three wins step across the end of the intro: the level before its last, its last, and
    // the first one after it. Only the third offers the double.
    Win(IntroEnd() - 1);
    EXPECT_FALSE(IsShown("btnADsX2Reward"));
    int64_t before = Gold();
    driver->Tap("btnClaim");
    Wait(0.1);
    EXPECT_EQ(Gold(), before + 10) << "paid at once";
    Wait(0.5);
    EXPECT_TRUE(Progress().dataModel.isPlayLevel) << "the next level has started";
    EXPECT_THAT(Popups(), IsEmpty());

    Win(IntroEnd());
    EXPECT_FALSE(IsShown("btnADsX2Reward"));
    before = Gold();
    driver->Tap("btnClaim");
    // The same short wait as in the first win, but here the balance must not have moved yet; the
    // gold is counted three seconds later.
    Wait(0.1);
    EXPECT_EQ(Gold(), before) << "still in the air";
    Wait(3);
    EXPECT_EQ(Gold(), before + 10);

    Win(IntroEnd() + 1);
    EXPECT_TRUE(IsShown("btnADsX2Reward"));
}

TEST_F(LevelResultTest, ALostLevelShowsTheLostHeartAlsoInTheIntro)
{
    Play(IntroEnd() - 1);
    // Play may have left the highest level above this one, so it is set back to keep the player
    // within the intro.
    Progress().dataModel.levelHighest = IntroEnd() - 1;
    OpenPopup<PopupLevelFailedCtrl>();
    Wait(0.3);
    EXPECT_TRUE(IsShown("objHeartMinus"));
    EXPECT_FALSE(IsShown("objHeartEndless"));
    EXPECT_FALSE(IsShown("btnClosePopup")) << "within the intro only another go is offered";
    // The label counts from 1, so the level with index IntroEnd() - 1 reads as IntroEnd().
    EXPECT_EQ(TextOf("txtLevel"), fmt::format("Level {}", IntroEnd()));
    PopupController::Instance()->CloseAll();
    Wait(0.3);

    // Both conditions change before the popup is opened again: endless hearts swap the heart's
    // mark, and a highest level of 30 puts the player past the intro.
    Wallet().ChangeHeartEndlessTime(3600);
    Progress().dataModel.levelHighest = 30;
    OpenPopup<PopupLevelFailedCtrl>();
    Wait(0.3);
    EXPECT_TRUE(IsShown("objHeartEndless"));
    EXPECT_FALSE(IsShown("objHeartMinus"));
    EXPECT_TRUE(IsShown("btnClosePopup"));
}

TEST_F(LevelResultTest, TheChallengesDoubleKeepsToTheDaysLimit)
{
    Config().adsLimitX2Reward = 2;
    // With a limit of 2, one double used still leaves another; at 2 the button is gone.
    for (const int32_t used : {1, 2}) {
        Progress().dataModel.adsX2RewardUsed = used;
        OpenPopup<PopupLevelCompleteChallengeCtrl>();
        Wait(0.3);
        EXPECT_EQ(IsShown("btnX2Reward"), used < 2);
        PopupController::Instance()->CloseAll();
        Wait(0.3);
    }
}

}
