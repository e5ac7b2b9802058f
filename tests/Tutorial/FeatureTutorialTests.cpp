/*
 * Plays the lessons that introduce features on the home screen, from the call or the won level
 * that starts them to the popup they lead to. SetUp only stores the player's record; each test
 * then starts the game itself, at a level that suits its lesson. A lesson is an object under the
 * tutorial area, so the tests count that area's living children to see whether one is still open.
 */
#include "Engine/Runtime.h"
#include "Features/Currency/CurrencyManager.h"
#include "GameUI/DropItemController.h"
#include "GameUI/HomeUI/FeatureButtonUICtrl.h"
#include "GameUI/HomeUI/GameUITabMapCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/LevelRunTests.h"
#include "Tutorial/TutBuildSkinCtrl.h"
#include "Tutorial/TutorialController.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Tests {

namespace {

using Cf = TutorialCfModel;

// A player on the home screen, at the level that has just opened a feature.
class FeatureTutorialTest : public LevelRunTest {
protected:
    // Written before the game starts, because the stored records are read at the start.
    void SetUp() override { WriteRecord("ShopDbModel", R"({"removeAd":true})"); }

    static TutorialController& Tutorials() { return *TutorialController::Instance(); }
    static size_t Lessons() { return Tutorials().tutorialArea.LivingChildren().size(); }

    static Object& MapIcon(std::string_view button)
    {
        return GameUITabMapCtrl::Instance()->GetObject().Find(button)->Get<FeatureButtonUICtrl>()->icon;
    }

    // Waits for the sign that the lesson takes the tap, and gives it.
    void TapWhenShown(std::string_view name, std::string_view sign)
    {
        for (int i = 0; i < 50 && !IsShown(sign); ++i)
            Wait(0.1);
        ASSERT_TRUE(IsShown(sign)) << sign;
        driver->Tap(name);
        Wait(0.5);
    }
};

}

// Each round checks both halves of a lesson: while the copy of the button flies, the real icon is
// hidden and a tap does nothing; once the hand shows, a tap ends the lesson, brings the icon back
// and opens the popup.
TEST_F(FeatureTutorialTest, EachUnlockLessonFliesItsButtonHomeAndItsTapOpensTheFeature)
{
    struct Case {
        bool (TutorialController::*play)();
        int32_t Cf::* level;
        const char* button;
        const char* popup;
        // Whether the tap that opens the feature is expected to play the button sound; the
        // roulette's is not.
        bool clicks;
    };
    const Case cases[] = {
        {&TutorialController::PlayTutDailyQuest, &Cf::levelUnlockDailyQuest, "btnDailyQuest", "PopupDailyQuestCtrl",
         true},
        {&TutorialController::PlayTutRouletteSpin, &Cf::levelUnlockRouletteSpin, "btnRoulette", "PopupRouletteCtrl",
         false},
        {&TutorialController::PlayTutAfkReward, &Cf::levelUnlockAfkReward, "btnAfkReward", "PopupAfkRewardCtrl", true},
        {&TutorialController::PlayTutShopSpecial, &Cf::levelUnlockShopSpecial, "btnSpecialPack", "PopupShopSpecialCtrl",
         true},
        {&TutorialController::PlayTutChallenge, &Cf::levelUnlockChallenge, "btnChallenge", "PopupChallengeCtrl", true},
    };
    // A lesson is due when the highest level reached is one below its configured level, so 30 here
    // goes with the 31 set in the loop.
    StartAtHomeAfterAd(30);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.button);
        // The feature opens at the level just reached.
        TutorialManager::Instance()->configModel.*test.level = 31;
        ASSERT_TRUE((Tutorials().*test.play)());
        Wait(0.1);
        EXPECT_FALSE(MapIcon(test.button).IsActiveSelf()) << "only the copy is seen";
        EXPECT_FALSE(IsShown("iconHand"));
        driver->Tap("iconFeature");
        Wait(0.2);
        EXPECT_EQ(Lessons(), 1u) << "no tap before the hand";

        // Forgets the sounds of the early tap, so that the count below covers only the tap that
        // opens the feature.
        audio.played.clear();
        TapWhenShown("iconFeature", "iconHand");
        EXPECT_EQ(Lessons(), 0u);
        EXPECT_TRUE(MapIcon(test.button).IsActiveSelf());
        EXPECT_THAT(Popups(), ElementsAre(test.popup));
        EXPECT_EQ(std::ranges::count(audio.played, "ButtonClick") > 0, test.clicks);
        // The next round expects exactly one popup, so this one has to be gone first.
        PopupController::Instance()->CloseAll();
        Wait(1);
    }
}

TEST_F(FeatureTutorialTest, TheFeatureLessonFollowsTheWonLevelThatOpensIt)
{
    StartAtHome();
    // Winning the level before the feature's own reaches it.
    const int32_t level = TutorialManager::Instance()->configModel.levelUnlockAfkReward - 2;
    // One red guest and one free red seat: the level is won without a drag.
    Play(Board(3, 3, {{0, 0, ObjectType::Red}}, {{1, ObjectType::Red}}), level);
    for (int i = 0; i < 40 && Popups().empty(); ++i)
        Wait(0.5);
    ASSERT_THAT(Popups(), ElementsAre("PopupLevelCompleteCampaignCtrl"));
    Wait(4);
    driver->Tap("btnClaim");
    // The level's rewards land first, so that none flies across the lesson.
    bool flew = false;
    for (int i = 0; i < 40; ++i) {
        Wait(0.1);
        if (!DropItemController::Instance()->IsFlying())
            continue;
        flew = true;
        EXPECT_FALSE(IsShown("stage")) << "the lesson shows while rewards fly";
    }
    // Without a flight the check in the loop would never have run.
    EXPECT_TRUE(flew);

    EXPECT_THAT(Popups(), IsEmpty());
    ASSERT_EQ(Lessons(), 1u);
    EXPECT_EQ(Tutorials().tutorialArea.LivingChildren().front()->name, "TutAfkRewardCtrl");
    TapWhenShown("iconFeature", "iconHand");
    EXPECT_THAT(Popups(), ElementsAre("PopupAfkRewardCtrl"));
}

TEST_F(FeatureTutorialTest, TheBuildLessonLeadsIntoTheBuildPopupAndEndsAtThePressEvenWithoutTickets)
{
    StartAtHomeAfterAd(TutorialCfModel{}.levelUnlockBuildSkin - 1);
    // The start level above comes from a default-constructed model, so it is right only if the
    // running game uses the same value.
    ASSERT_EQ(TutorialManager::Instance()->configModel.levelUnlockBuildSkin, TutorialCfModel{}.levelUnlockBuildSkin);
    // With an empty wallet, the press on btnBuild below cannot pay for anything, yet it must end
    // the lesson.
    ASSERT_EQ(Wallet().dataModel.ticket, 0);
    ASSERT_TRUE(Tutorials().PlayTutBuildSkin());
    TapWhenShown("cinemaIcon", "step2");
    ASSERT_THAT(Popups(), ElementsAre("PopupCinemaBuildCtrl"));
    Wait(1);
    ASSERT_TRUE(TutBuildSkinCtrl::Instance());

    driver->Tap("btnClose");
    Wait(1);
    EXPECT_THAT(Popups(), ElementsAre("PopupCinemaBuildCtrl")) << "the popup stays while the lesson does";

    driver->Tap("btnBuild");
    Wait(0.5);
    EXPECT_FALSE(TutBuildSkinCtrl::Instance());
    // The same button that was refused during the lesson now closes the popup.
    driver->Tap("btnClose");
    Wait(1);
    EXPECT_THAT(Popups(), IsEmpty());
    // The way back to the levels is shown next.
    ASSERT_EQ(Lessons(), 1u);
    EXPECT_EQ(Tutorials().tutorialArea.LivingChildren().front()->name, "TutPlayCampaignCtrl");
}

TEST_F(FeatureTutorialTest, ALessonThatPointsIntoAPopupGoesWhenThePopupIsNotThere)
{
    StartAtHomeAfterAd(TutorialCfModel{}.levelUnlockWinStreak - 1);
    // The call still reports that the lesson was played; it is the overlay that leaves soon after.
    ASSERT_TRUE(Tutorials().PlayTutWinStreak());
    Wait(0.5);
    EXPECT_EQ(Lessons(), 0u) << "no level-start popup to stand over";
}

TEST_F(FeatureTutorialTest, TheRaceLessonOpensTheNewRaceAndItsStartActsOnce)
{
    StartAtHomeAfterAd(TutorialCfModel{}.levelUnlockLevelRace - 1);
    ASSERT_TRUE(Tutorials().PlayTutLevelRace());
    TapWhenShown("iconLevelRace", "step2");
    EXPECT_THAT(Popups(), ElementsAre("PopupLevelRaceNewCtrl"));
    EXPECT_EQ(Lessons(), 1u) << "the lesson stays over the new race";

    for (int i = 0; i < 30 && !IsShown("btnStartRace"); ++i)
        Wait(0.1);
    // Two quick taps where the start stands: the second finds the lesson gone and starts nothing more.
    const Object* start = Tutorials().tutorialArea.Find("btnStartRace");
    ASSERT_TRUE(start);
    // The point is worked out once, before the first tap, because the button goes away with the
    // lesson and could not be found by name for the second.
    const Vec2 point = driver->GetRuntime().canvas.ToPixels(start->Get<Widget>()->CanvasBounds().Center());
    driver->TapAt(point);
    driver->TapAt(point);
    Wait(1);
    EXPECT_EQ(Lessons(), 0u);
    EXPECT_THAT(Popups(), ElementsAre("PopupLevelRaceRunningCtrl"));
    // The popup alone would not reveal a second start, so the logged events are counted.
    EXPECT_EQ(Events("level_race_start").size(), 1u);
}

TEST_F(FeatureTutorialTest, ThePassLessonOpensThePassWithItsExplanation)
{
    StartAtHomeAfterAd(TutorialCfModel{}.levelUnlockBattlePass - 1);
    ASSERT_TRUE(Tutorials().PlayTutBattlePass());
    // Fails only if objBattlePass is on show while no lesson is open.
    EXPECT_FALSE(IsShown("objBattlePass") && Lessons() == 0u);
    TapWhenShown("btnBattlePass", "step2");
    Wait(3);
    EXPECT_EQ(Lessons(), 0u);
    // The order counts: the pass was opened first and its explanation after it.
    EXPECT_THAT(Popups(), ElementsAre("PopupBattlePassCtrl", "PopupBattlePassInfoCtrl"));
}

}
