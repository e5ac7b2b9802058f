/*
 * Calls the methods of the level screen directly and checks what it shows: booster badges,
 * countdown, challenge bar, warnings, mask and the area left for the board. SetUp starts the game
 * at home and then switches the screen on by hand, so each test sets the progress and booster
 * numbers it needs. What several icons show together is packed into a short string, one letter per
 * visible part or stop, so a whole state is compared at once.
 */
#include "GameUI/GameUIGameplayCtrl.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

class LevelScreenTest : public GameFixture {
protected:
    void SetUp() override
    {
        StartAtHome();
        // The screen is set up once the splash screen has filled its bar.
        Wait(1.2);
        Screen().SetActive(true);
    }

    static GameUIGameplayCtrl& Screen() { return *GameUIGameplayCtrl::Instance(); }

    // Which of the lock, the free badge, the count badge, the add badge and the limit overlay a booster shows.
    static std::string Badges(BoosterIndex index)
    {
        const GameUIGameplayCtrl& screen = Screen();
        const size_t i = IndexOf(index);
        std::string shown;
        // Letters are added in the order L, F, N, A, X, so an expected string has to keep that
        // order. An empty string means that none of the five parts is shown.
        for (const auto& [part, letter] : {std::pair{screen.listObjLockBooster[i], 'L'},
                                           {screen.listObjBoosterFree[i], 'F'},
                                           {&screen.listObjNumbBooster[i]->GetObject(), 'N'},
                                           {screen.listBtnAddBooster[i], 'A'},
                                           {screen.listBoosterLimitBlock[i], 'X'}}) {
            if (part->IsActiveSelf())
                shown += letter;
        }
        return shown;
    }

    static void SetBooster(BoosterIndex index, int32_t stock, int32_t used)
    {
        // SetNumbBooster takes a difference, not a total: to reach 5 from a stock of 2 it is given
        // 3. The used number is set as it is.
        Wallet().SetNumbBooster(index, stock - Wallet().GetNumbBooster(index));
        Wallet().SetNumbBoosterUsed(index, used);
    }
};

}

// The Time booster opens at level 8: its button unlocks when level 7 is reached and is introduced once 8 is.
TEST_F(LevelScreenTest, ABoosterShowsItsLockThenNothingThenFreeThenItsCount)
{
    struct Case {
        int32_t levelHighest;
        int32_t stock;
        int32_t used;
        std::string badges;
        int32_t usedAfter;
    };
    // At level 8 an unused booster with stock is introduced: its used number goes from 0 to 1 and
    // it shows as free. With 4 in stock, used 1 still means free and used 3 shows the count. With
    // no stock the add badge takes over, whether the booster has been introduced or not.
    const Case cases[] = {
        {5, 2, 0, "L", 0}, {7, 2, 0, "", 0},  {7, 0, 0, "A", 0}, {8, 2, 0, "F", 1},
        {8, 0, 1, "A", 1}, {9, 4, 1, "F", 1}, {9, 4, 3, "N", 3}, {9, 0, 3, "A", 3},
    };
    for (const Case& c : cases) {
        Progress().SavePassLevel(c.levelHighest);
        SetBooster(BoosterIndex::Time, c.stock, c.used);
        // The badges are read without a call to UpdateBoosterStatus, so changing progress or stock
        // has to refresh the visible screen by itself.
        EXPECT_EQ(Badges(BoosterIndex::Time), c.badges) << c.levelHighest << " " << c.stock << " " << c.used;
        EXPECT_EQ(Wallet().dataModel.listBoosterUsed[0], c.usedAfter) << c.levelHighest << " " << c.used;
    }
    // The last row leaves the stock at 0, and the count text follows it even while its badge is
    // hidden.
    EXPECT_EQ(Screen().listTxtNumbBooster[0]->GetText(), "0");
    EXPECT_EQ(Screen().listTxtLvUnlockBooster[0]->textDisplay.GetText(), "Level 8");
}

TEST_F(LevelScreenTest, ReachingTheUnlockLevelWritesTheIntroductionAtOnce)
{
    SetBooster(BoosterIndex::Jump, 2, 0);
    Progress().SavePassLevel(12);
    Wait(0.5);
    EXPECT_EQ(ReadRecord("CurrencyDbModel")["listBoosterUsed"].Dump(), "[0,0,0]");
    Screen().UpdateBoosterStatus();
    // Read with no wait in between, so the update has to write the record itself. Time and Jump
    // are both open by now and turn to 1; the third booster stays at 0.
    EXPECT_EQ(ReadRecord("CurrencyDbModel")["listBoosterUsed"].Dump(), "[1,1,0]");
    EXPECT_EQ(Badges(BoosterIndex::Jump), "F");
}

TEST_F(LevelScreenTest, AFreezeHidesTheBadgesOfTimeAloneAndAHiddenScreenIsLeftAsItWas)
{
    Progress().SavePassLevel(20);
    SetBooster(BoosterIndex::Time, 3, 2);
    SetBooster(BoosterIndex::Area, 0, 2);
    // The freeze picture on the Time icon is what suppresses its badges; Area keeps its own.
    Screen().imgFreezeTimeFrontOfIcon.SetActive(true);
    Screen().UpdateBoosterStatus();
    EXPECT_EQ(Badges(BoosterIndex::Time), "");
    EXPECT_EQ(Badges(BoosterIndex::Area), "A");

    Screen().SetActive(false);
    Screen().imgFreezeTimeFrontOfIcon.SetActive(false);
    SetBooster(BoosterIndex::Area, 5, 2);
    // The stock has gone from 0 to 5, yet the hidden screen still shows the add badge. The count
    // appears only when the screen is switched on again.
    EXPECT_EQ(Badges(BoosterIndex::Area), "A");
    Screen().SetActive(true);
    EXPECT_EQ(Badges(BoosterIndex::Area), "N");
    EXPECT_EQ(Badges(BoosterIndex::Time), "N");
}

TEST_F(LevelScreenTest, TheCountdownShowsMinutesAndSecondsAndNothingBelowZero)
{
    // 75 seconds split into 1 minute and 15 seconds, and -3 is held at zero.
    for (const auto& [seconds, shown] :
         {std::pair{0, "00:00"}, {9, "00:09"}, {75, "01:15"}, {600, "10:00"}, {-3, "00:00"}}) {
        Screen().UpdatePlayTime(seconds);
        EXPECT_EQ(Screen().txtTimeLeft.GetText(), shown) << seconds;
    }
}

TEST_F(LevelScreenTest, TheBarOfAChallengeHasAStopPerSubLevelAndFillsAsTheyArePassed)
{
    GameUIGameplayCtrl& screen = Screen();
    // One character per stop: '-' hidden, 'v' passed, '*' current, 'o' still to come. Passed is
    // tested before current, so a stop with both icons on counts as passed.
    auto states = [&screen] {
        std::string text;
        for (size_t i = 0; i < screen.listIconSubLevel.size(); ++i)
            text += !screen.listIconSubLevel[i]->IsActiveSelf()      ? '-'
                  : screen.listIconSubLevelDone[i]->IsActiveSelf()   ? 'v'
                  : screen.listIconSubLevelActive[i]->IsActiveSelf() ? '*'
                                                                     : 'o';
        return text;
    };

    screen.ShowSubLevel(3);
    EXPECT_TRUE(screen.objSubLevel.IsActiveSelf());
    EXPECT_EQ(states(), "*oo--");
    // The layout takes its new width only in the next step, so it must run before the size is
    // read.
    driver->Step();
    // Three stops have two gaps between them, so half the width is the distance from one stop to
    // the next.
    const float step = screen.sliderSubLevelLayout.Size().x / 2;
    EXPECT_GT(step, 0);

    screen.UpdateSubLevelProgress(2);
    EXPECT_EQ(states(), "vv*--");
    // With two of three stops passed, both gaps are filled, 2 / (3 - 1) = 1, and the bar is full
    // although the last stop is still current.
    EXPECT_EQ(screen.sliderSubLevelProgress.NormalizedValue(), 1);

    // -1 stands for a level without sub-levels. It hides the bar as a whole and leaves its stops
    // as they were.
    screen.ShowSubLevel(-1);
    EXPECT_FALSE(screen.objSubLevel.IsActiveSelf());
    EXPECT_EQ(states(), "vv*--");

    screen.ShowSubLevel(1);
    EXPECT_EQ(states(), "*----");
    driver->Step();
    // A single stop has no gap, so the bar shrinks to no width at all.
    EXPECT_EQ(screen.sliderSubLevelLayout.Size().x, 0);
}

TEST_F(LevelScreenTest, APassedStopIsTickedAfterItsEffect)
{
    GameUIGameplayCtrl& screen = Screen();
    screen.ShowSubLevel(3);
    // The argument counts the stops passed, so 1 ticks index 0 and makes index 1 current. The tick
    // comes between 0.6 and 0.8 seconds later.
    screen.ShowEffectPassSubLevelChallenge(1);
    Wait(0.6);
    EXPECT_FALSE(screen.listIconSubLevelDone[0]->IsActiveSelf());
    Wait(0.2);
    EXPECT_TRUE(screen.listIconSubLevelDone[0]->IsActiveSelf());
    EXPECT_TRUE(screen.listIconSubLevelActive[1]->IsActiveSelf());
    EXPECT_THAT(audio.played, Contains(HasSubstr("SoundStart")));
}

// Both warnings share one frame, which must still be there for the next level.
TEST_F(LevelScreenTest, AWarningShowsForTwoSecondsAndTheFrameServesTheNextOne)
{
    GameUIGameplayCtrl& screen = Screen();
    screen.SetupUIStartGame();
    // The hard warning comes round a second time after the hardest one, which fails if an earlier
    // round destroyed the shared frame or left the other picture on.
    for (const bool hardest : {false, true, false}) {
        hardest ? screen.ShowWarningHardest() : screen.ShowWarningHard();
        Object& shown = hardest ? screen.objHardest : screen.objHard;
        Wait(1);
        EXPECT_TRUE(shown.IsActive());
        EXPECT_FALSE((hardest ? screen.objHard : screen.objHardest).IsActiveSelf());
        Wait(1);
        EXPECT_FALSE(shown.IsActiveSelf());
        EXPECT_FALSE(screen.warningPopup.GetObject().IsActiveSelf());
        EXPECT_TRUE(screen.warningPopup.IsAlive());
    }
}

TEST_F(LevelScreenTest, TheMaskCoversTheBoardAtOnceAndFadesAwayAfterTheBuild)
{
    GameUIGameplayCtrl& screen = Screen();
    screen.ShowMaskNextSubLevel();
    EXPECT_TRUE(screen.maskNextSubLevel.GetObject().IsActiveSelf());
    // Checked before any time passes: the mask has to be opaque in the same frame, or the
    // rebuilding of the board would show through.
    EXPECT_EQ(screen.maskNextSubLevel.alpha, 1);
    Wait(0.3);
    EXPECT_EQ(screen.iconLogoMaskNextSubLevel.scale, Vec3(1));

    screen.HideMaskNextSubLevel();
    Wait(0.1);
    // The mask is still active at 0.1 seconds and gone at 0.35, so it fades and does not vanish at
    // once.
    EXPECT_TRUE(screen.maskNextSubLevel.GetObject().IsActiveSelf());
    Wait(0.25);
    EXPECT_FALSE(screen.maskNextSubLevel.GetObject().IsActiveSelf());
}

TEST_F(LevelScreenTest, TheBoardGetsTheRoomBetweenTheBarsAndAboveTheBanner)
{
    // Without the challenge bar first, to have an area to compare with once the bar is shown.
    Screen().ShowSubLevel(-1);
    const Rect area = Screen().GetBoardArea();
    const Vec2 canvas = driver->GetRuntime().canvas.Size();
    EXPECT_EQ(area.min.x, 0);
    EXPECT_EQ(area.max.x, canvas.x);
    EXPECT_GT(area.min.y, 150);
    // y grows downwards, so the area has to end at least 350 units above the foot of the canvas.
    EXPECT_LT(area.max.y, canvas.y - 150 - 200);
    EXPECT_GT(area.Size().y, canvas.y / 2);

    Screen().ShowSubLevel(3);
    EXPECT_GT(Screen().GetBoardArea().min.y, area.min.y + 50) << "the bar of a challenge takes its room at once";
}

}
