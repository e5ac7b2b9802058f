#include "Gameplay/Element/CinemaInGameCtrl.h"
#include "Gameplay/LevelRunTests.h"

namespace YmoGames::Tests {

namespace {

class LevelEndTest : public LevelRunTest {};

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

    // The win view is placed from the stage at the far edge of the board.
    Wait(1.2);
    const Vec3 stage = Level().cinemaObj->mainObj.WorldPosition();
    EXPECT_THAT(Level().mainCamera.GetObject().WorldPosition(), IsNear(stage + Level().camWinPos.position, 0.01f));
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

}
