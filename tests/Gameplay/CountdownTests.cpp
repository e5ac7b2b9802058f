/*
 * Follows a level's countdown from the first move to the time-out: when it runs, when it warns,
 * and how the level goes on or ends. Most tests play a board whose guest has no seat, so that only
 * the clock can end the level. CheatEndTime brings the time-out at once; the waits after it let
 * the offer, the loss or the win come about.
 */
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/LevelRunTests.h"
#include "Gameplay/Popup/PopupTimeOutCtrl.h"

namespace YmoGames::Tests {

namespace {

class CountdownTest : public LevelRunTest {
protected:
    // A yellow guest for whom there is no seat keeps the level going; the blue block is there to be moved.
    void PlayWaitingBoard(int32_t timeLimit = 60, int32_t levelNumber = PlayedLevel)
    {
        // The blue block starts on cell 6, row 1 and column 2; moving it to cell 10 puts it one
        // row on.
        Play(Board(4, 3, {{2, 1, ObjectType::Blue}}, {{0, ObjectType::Yellow}}, timeLimit), levelNumber);
    }

    static PopupTimeOutCtrl* TimeOutPopup()
    {
        // Stays null when no such popup is open, which the tests use to tell that no offer was
        // made.
        PopupTimeOutCtrl* found = nullptr;
        PopupController::Instance()->popupLocation.ForEach<PopupTimeOutCtrl>(
            [&](PopupTimeOutCtrl& popup) { found = &popup; });
        return found;
    }
};

}

TEST_F(CountdownTest, NothingIsCountedBeforeTheFirstMoveUnderAPopupOrDuringAFreeze)
{
    PlayWaitingBoard();
    Wait(3);
    EXPECT_EQ(Level().TimeLeft(), 60);

    MoveTo(0, 10);
    // A little over two seconds, so that the second tick has surely come: 60 to 58.
    Wait(2.05);
    EXPECT_EQ(Level().TimeLeft(), 58);

    driver->Open("PopupSaveDataCtrl");
    Wait(3);
    EXPECT_EQ(Level().TimeLeft(), 58);
    PopupController::Instance()->CloseAll();
    Wait(1.6);
    EXPECT_EQ(Level().TimeLeft(), 57);

    // The freeze lasts 15 seconds of the clock, and a second one waits until it is over.
    SetBoosterStock(BoosterIndex::Time, 2);
    Level().UseBooster(BoosterIndex::Time);
    Level().UseBooster(BoosterIndex::Time);
    Wait(14);
    EXPECT_EQ(Level().TimeLeft(), 57);
    EXPECT_EQ(Wallet().GetNumbBooster(BoosterIndex::Time), 1);
    // 14 + 2.2 seconds have passed since the freeze began; less its 15, the clock ran for 1.2,
    // enough for one tick from 57 to 56.
    Wait(2.2);
    EXPECT_EQ(Level().TimeLeft(), 56);
    EXPECT_FALSE(Screen().imgFreezeTimeFront.GetObject().IsActiveSelf());
}

TEST_F(CountdownTest, TheWarningFlashesAtThirtyTwentyAndEachOfTheLastTen)
{
    PlayWaitingBoard(33);
    MoveTo(0, 10);
    std::string flashed;
    // Looks only when the number has changed, and then 0.3 seconds into the flash. Both waits
    // together are shorter than a second, so no number is skipped. The 5 is still noted, as the
    // condition is tested after the body.
    for (int32_t shown = Level().TimeLeft(); Level().TimeLeft() > 5;) {
        Wait(0.05);
        if (Level().TimeLeft() == shown)
            continue;
        shown = Level().TimeLeft();
        Wait(0.3);
        if (Screen().imgWarningTime.alpha > 0.5f)
            flashed += fmt::format("{} ", shown);
    }
    EXPECT_EQ(flashed, "30 20 10 9 8 7 6 5 ");
}

TEST_F(CountdownTest, ATimeOutIsOfferedMoreTimeOnceAndThenLost)
{
    PlayWaitingBoard();
    Wallet().ChangeGold(1000, CurrencyUsePos::tool_cheat);
    const int64_t gold = Wallet().dataModel.gold;
    const int32_t hearts = Wallet().dataModel.heart;
    Level().CheatEndTime();
    Wait(1.2);
    ASSERT_NE(TimeOutPopup(), nullptr);

    TimeOutPopup()->KeepPlayingByGold();
    Wait(0.6);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(Level().TimeLeft(), 30);
    EXPECT_EQ(Wallet().dataModel.gold, gold - Progress().configModel.keepPlayingPrice);

    // The same level runs out a second time: now there is no offer, and the loss costs a heart.
    Level().CheatEndTime();
    Wait(1.2);
    EXPECT_EQ(TimeOutPopup(), nullptr);
    EXPECT_FALSE(Level().GameplayRunning());
    EXPECT_THAT(Events("level_lose"), ElementsAre(R"({"level":"21","type":"Normal","duration":2})"));
    EXPECT_EQ(Wallet().dataModel.heart, hearts - 1);
    CloseAd();
    EXPECT_THAT(Popups(), ElementsAre("PopupLevelFailedCtrl"));
}

TEST_F(CountdownTest, AddedTimeTurnsTheCountdownOpaqueGreenWhileItSwellsAndThenBackAsItWas)
{
    PlayWaitingBoard();
    Text& text = GameUIGameplayCtrl::Instance()->txtTimeLeft;
    const Brush rest = text.brush;
    constexpr Color Green{0, 1, 0, 1};
    Level().AddTimeKeepPlaying(10, false);
    // Caught in the middle of the swelling; half a second later colour and size must be back.
    Wait(0.15);
    EXPECT_EQ(text.brush.top, Green);
    EXPECT_EQ(text.brush.bottom, Green);
    EXPECT_GT(text.GetObject().scale.x, 1);
    Wait(0.5);
    EXPECT_EQ(text.brush.top, rest.top);
    EXPECT_EQ(text.brush.bottom, rest.bottom);
    EXPECT_EQ(text.GetObject().scale, Vec3(1));
}

TEST_F(CountdownTest, AnIntroLevelIsLostAtItsTimeOut)
{
    // The board is the usual one and only the level number differs, so the number alone rules out
    // the offer.
    PlayWaitingBoard(60, 1);
    Level().CheatEndTime();
    Wait(1.2);
    EXPECT_EQ(TimeOutPopup(), nullptr);
    EXPECT_FALSE(Level().GameplayRunning());
    EXPECT_EQ(Events("level_lose").size(), 1);
}

// The blue block stands on the gate; held aside when the time runs out, it is put down, and the red guest goes.
TEST_F(CountdownTest, ADropAtTheTimeOutThatSendsTheLastGuestWinsTheLevel)
{
    // The red seat is on cell 11 and the blue block, seat 1, on gate cell 0, which keeps the red
    // guest out.
    Play(Board(4, 3, {{3, 2, ObjectType::Red}, {0, 0, ObjectType::Blue}}, {{0, ObjectType::Red}}));
    const int32_t hearts = Wallet().dataModel.heart;
    LiftTo(1, 5);
    Level().CheatEndTime();
    // Long enough for the forced drop, the guest's walk and the win.
    Wait(4);
    EXPECT_EQ(TimeOutPopup(), nullptr);
    EXPECT_THAT(Events("level_lose"), IsEmpty());
    EXPECT_EQ(Events("level_complete").size(), 1);
    EXPECT_EQ(Wallet().dataModel.heart, hearts);
}

}
