#include "Features/Shop/ShopManager.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/Element/CinemaInGameCtrl.h"
#include "Gameplay/LevelRunTests.h"

namespace YmoGames::Tests {

namespace {

class LevelEndTest : public LevelRunTest {
protected:
    // The edges of a visible widget, in pixels from the top of the window.
    float TopOf(std::string_view name) { return Edge(name, false); }
    float BottomOf(std::string_view name) { return Edge(name, true); }

private:
    float Edge(std::string_view name, bool bottom)
    {
        const Json dump = driver->Dump();
        for (const Json& widget : dump["widgets"].ItemsOrNone()) {
            if (widget["name"].TextOr("") == name)
                return static_cast<float>(widget["y"].AsNumber().value_or(0)
                                          + (bottom ? widget["h"].AsNumber().value_or(0) : 0));
        }
        ADD_FAILURE() << name << " is not shown";
        return 0;
    }
};

}

// The red guest walks to the red seat as soon as the level starts. Two losses came before.
TEST_F(LevelEndTest, AWinIsBookedOnceWithItsStreakPointAndThenCelebrated)
{
    StartAtHome();
    Progress().configModel.winStreakMode = 1;
    Progress().AddRetryCount();
    Progress().AddRetryCount();
    Play(Board(4, 3, {{2, 0, ObjectType::Red}}, {{0, ObjectType::Red}}));
    Wait(0.5);
    Level().WinGame();
    EXPECT_THAT(Events("level_complete"),
                ElementsAre(R"({"level":"21","type":"Normal","duration":0,"retry":2,"revive":"False"})"));
    const GameplayDbModel& progress = Progress().dataModel;
    EXPECT_EQ(progress.levelHighest, 21);
    EXPECT_EQ(progress.levelSelected, 21);
    EXPECT_EQ(progress.retryCount, 0);
    EXPECT_EQ(progress.winStreakTimePoint, 1);
    EXPECT_FALSE(progress.isPlayLevel);
    EXPECT_FALSE(Level().GameplayRunning());

    // The win view looks at the stage from the far edge of the board, a little further down beside the banner.
    Wait(1.2);
    const Vec3 stage = Level().cinemaObj->mainObj.WorldPosition();
    const Vec3 camera = Level().mainCamera.GetObject().WorldPosition();
    EXPECT_NEAR(camera.x, stage.x + Level().camWinPos.position.x, 0.01f);
    EXPECT_LT(camera.z, stage.z + Level().camWinPos.position.z);
    Wait(3.5);
    EXPECT_EQ(std::ranges::count(audio.played, "SoundFirework"), 2);
    EXPECT_THAT(audio.played, Contains("SoundWin"));
    CloseAd();
    EXPECT_THAT(Popups(), ElementsAre("PopupLevelCompleteCampaignCtrl"));
}

TEST_F(LevelEndTest, ALossTakesAHeartAndTheStreak)
{
    StartAtHome();
    Progress().AddWinStreakPoint(3);
    Play(Board(4, 3, {}, {{0, ObjectType::Yellow}}));
    const int32_t hearts = Wallet().dataModel.heart;
    Level().LoseGame(false);
    Level().LoseGame(false);
    EXPECT_EQ(Events("level_lose").size(), 1);
    EXPECT_EQ(Wallet().dataModel.heart, hearts - 1);
    EXPECT_EQ(Progress().dataModel.retryCount, 1);
    EXPECT_EQ(Progress().dataModel.winStreakPoint, 0);
    EXPECT_FALSE(Progress().dataModel.isPlayLevel);
    // Given up from the pause popup, the level goes home without the failed popup.
    CloseAd();
    Wait(1);
    EXPECT_THAT(Popups(), IsEmpty());
}

// Beside the banner the win view keeps the screen below the top bar and every row of a deep board above the banner;
// the boosters slide out of its way, and are back in their place when the next level starts.
TEST_F(LevelEndTest, TheWinViewShowsTheScreenAndTheLastRowClearOfTheControls)
{
    StartAtHome();
    ASSERT_FALSE(ShopManager::Instance()->dataModel.removeAd);
    const LevelCfModel deep = Board(5, 6, {{2, 0, ObjectType::Red}}, {{0, ObjectType::Red}});
    Play(deep);
    const Widget& boosters = *GameUIGameplayCtrl::Instance()->GetObject().Find("bottomBar")->Get<Widget>();
    for (int i = 0; i < 20 && Level().GameplayRunning(); ++i)
        Wait(0.25);
    ASSERT_FALSE(Level().GameplayRunning());
    Wait(1.5);

    EXPECT_EQ(boosters.alpha, 0) << "the boosters have made way";
    EXPECT_GT(boosters.GetObject().position.y, 0);
    const float bannerTop = TopOf("HouseAdBanner");
    for (int32_t cell = 25; cell < 30; ++cell) {
        const Vec3 front =
            Level().listMapPos[static_cast<size_t>(cell)]->GetObject().WorldPosition() + Vec3(0, 0, -0.5f);
        EXPECT_LT(ScreenPoint(front).y, bannerTop) << cell;
    }
    EXPECT_GT(ScreenPoint(Level().cinemaObj->mainObj.WorldPosition()).y, BottomOf("btnPause"));

    CloseAd();
    Wait(1);
    PopupController::Instance()->CloseAll();
    Wait(1);
    Play(Board(5, 6, {}, {{0, ObjectType::Yellow}}));
    EXPECT_EQ(boosters.alpha, 1);
    EXPECT_EQ(boosters.GetObject().position.y, 0);
}

// Above the end-of-level banner the result moves up and shrinks, but the ribbon round its title, which rises about half
// the title's height above it, stays inside the window.
TEST_F(LevelEndTest, AboveTheEndOfLevelBannerTheWinIsShownWhole)
{
    StartAtHome();
    Play(Board(4, 3, {{2, 0, ObjectType::Red}}, {{0, ObjectType::Red}}));
    Wait(5);
    CloseAd();
    Wait(1.5);
    ASSERT_THAT(Popups(), ElementsAre("PopupLevelCompleteCampaignCtrl"));
    ASSERT_TRUE(IsShown("btnFoldOut")) << "the banner is unfolded";
    EXPECT_GE(TopOf("txtTitle"), (BottomOf("txtTitle") - TopOf("txtTitle")) / 2);
}

}
