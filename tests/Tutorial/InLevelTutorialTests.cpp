/*
 * Plays the lessons that run inside a level and checks what the player may touch while one is
 * open, how it ends and what it leaves behind. SetUp starts the game at home, and each test then
 * plays a small board at the level number that brings up the lesson. The boards are built so that
 * no guest reaches a seat unaided, which keeps the level running while the lesson is tested. The
 * remove-ads button serves as a sign: it is hidden during a lesson and back afterwards.
 */
#include "BaseGame/IaaIap/ADsManager.h"
#include "Engine/Runtime.h"
#include "GameUI/GameUIController.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/LevelRunTests.h"
#include "Tutorial/TutBoosterJumpCtrl.h"
#include "Tutorial/TutPlayLevel1Ctrl.h"
#include "Tutorial/TutorialController.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Tests {

namespace {

// Level numbers count from 0 here, while the configured unlock levels count from 1: a lesson set
// for level 1 belongs to number 0.
constexpr int32_t FirstLevel = 0;
constexpr int32_t GraySeatLevel = 6;
constexpr int32_t TimeLevel = 7;
constexpr int32_t JumpLevel = 11;

class InLevelTutorialTest : public LevelRunTest {
protected:
    // Yellow guests and no yellow seat: nobody walks, and every seat stays free.
    static LevelCfModel StillBoard()
    {
        return Board(3, 3, {{2, 0, ObjectType::Red}, {0, 2, ObjectType::Blue}},
                     {{1, ObjectType::Yellow}, {1, ObjectType::Yellow}});
    }

    // A red queue walled in by two boxes, so that only a jump seats anybody. Block 3 runs down the rows from cell 4,
    // its first seat at the top.
    static LevelCfModel JumpBoard(ObjectType taught = ObjectType::Red)
    {
        return Board(5, 3,
                     {{1, 0, ObjectType::BlockBox},
                      {0, 1, ObjectType::BlockBox},
                      {3, 2, ObjectType::Red},
                      {4, 0, taught, 2, SeatDirect::Left}},
                     {{0, ObjectType::Red}, {0, ObjectType::Red}});
    }

    void SetUp() override
    {
        WriteRecord("ShopDbModel", R"({"removeAd":true})");
        StartAtHome();
        // Points the lesson at block 3 of JumpBoard. It is set after the start, on the manager of
        // the running game.
        TutorialManager::Instance()->configModel.tutBoosterJumpSeatIndex = 3;
    }

    static size_t Lessons() { return TutorialController::Instance()->tutorialArea.LivingChildren().size(); }
    static bool RemoveAdsShown() { return GameUIController::Instance()->btnRemoveADs.IsActiveSelf(); }
};

}

// The lesson must end by a real change of place: a forbidden seat, or the right seat put back on
// its cell, leaves it open.
TEST_F(InLevelTutorialTest, TheFirstLevelsHandLetsOnlyItsSeatMoveUntilItHasMoved)
{
    Play(StillBoard(), FirstLevel);
    ASSERT_TRUE(TutPlayLevel1Ctrl::Instance());
    EXPECT_FALSE(RemoveAdsShown());

    MoveTo(1, 1);
    EXPECT_EQ(SeatAt(1).dataModel.pos, 6) << "only the hand's seat moves";
    // Put back where it came from, the seat has not moved yet.
    LiftTo(0, 1);
    LiftTo(0, 2);
    Drop();
    Wait(0.5);
    ASSERT_TRUE(TutPlayLevel1Ctrl::Instance());

    MoveTo(0, 0);
    EXPECT_EQ(SeatAt(0).dataModel.pos, 0);
    Wait(0.5);
    EXPECT_FALSE(TutPlayLevel1Ctrl::Instance());
    EXPECT_TRUE(RemoveAdsShown());
    // The move that was refused at the beginning now works.
    MoveTo(1, 1);
    EXPECT_EQ(SeatAt(1).dataModel.pos, 1);
}

// A lesson that restricts the board must not outlive its level and hold the next one.
TEST_F(InLevelTutorialTest, ALessonThatKeepsTheBoardEndsWithItsLevel)
{
    for (const int32_t level : {FirstLevel, JumpLevel}) {
        SCOPED_TRACE(level);
        Play(level == FirstLevel ? StillBoard() : JumpBoard(), level);
        ASSERT_EQ(Lessons(), 1u);
        // Loses the level while the lesson still waits for the player, so the lesson has to be
        // ended by the level and not by its own last step.
        Level().LoseGame(false);
        Wait(2);
        EXPECT_EQ(Lessons(), 0u);
        EXPECT_FALSE(TutPlayLevel1Ctrl::Instance());
        EXPECT_FALSE(TutBoosterJumpCtrl::Instance());
        PopupController::Instance()->CloseAll();
        Level().ClearMap();
        Wait(1);
    }

    // A level without a lesson shows whether a restriction was left behind: block 2 was not the
    // taught one, yet it moves from cell 13 to 6 and takes the jump.
    Play(JumpBoard(), PlayedLevel);
    EXPECT_EQ(Lessons(), 0u);
    MoveTo(2, 6);
    EXPECT_EQ(SeatAt(2).dataModel.pos, 6) << "any seat moves";
    driver->Tap("boosterJump");
    Wait(0.3);
    TapCell(6);
    Wait(2);
    EXPECT_GE(SeatAt(2).listSlot[0], 0) << "a jump lands on any free seat of the guest's colour";
}

// Two buttons are involved: btnBooster belongs to the lesson and boosterJump to the level. Arming
// the jump hides the first, and cancelling it through the second brings it back.
TEST_F(InLevelTutorialTest, TheJumpLessonKeepsItsButtonUntilAJumpIsArmedAndTakesOnlyTheTaughtSeat)
{
    Play(JumpBoard(), JumpLevel);
    ASSERT_TRUE(TutBoosterJumpCtrl::Instance());
    Wait(1);
    // The card about the new booster has to be closed before the lesson's button can be used.
    driver->Tap("btnClosePopupInfo");
    Wait(0.5);
    EXPECT_FALSE(IsShown("popupNewBooster"));

    driver->Tap("btnBooster");
    Wait(0.5);
    ASSERT_TRUE(Level().OnTriggerBoosterJump());
    EXPECT_FALSE(IsShown("btnBooster"));
    // The hand is on the taught block's first seat, at the top of a block that runs down the rows.
    const Canvas& canvas = driver->GetRuntime().canvas;
    const Vec3 hand = TutBoosterJumpCtrl::Instance()->handTutChoiceSeat.WorldPosition();
    EXPECT_NEAR(glm::distance(Vec2(hand), canvas.ToCanvas(CellPoint(4))), 0, 4);

    // Taken back with the level's own button, the jump brings the lesson's button back.
    driver->Tap("boosterJump");
    Wait(0.5);
    EXPECT_FALSE(Level().OnTriggerBoosterJump());
    EXPECT_TRUE(IsShown("btnBooster"));
    EXPECT_FALSE(IsShown("handTutChoiceSeat"));

    driver->Tap("btnBooster");
    Wait(0.5);
    // Cell 13 holds a free red seat that a jump could use outside the lesson, and cell 9 is the
    // second seat of the taught block. Both are refused and the jump stays armed.
    for (const int32_t elsewhere : {13, 9}) {
        TapCell(elsewhere);
        Wait(0.3);
        EXPECT_TRUE(Level().OnTriggerBoosterJump()) << "cell " << elsewhere << " is refused";
    }
    TapCell(4);
    Wait(2);
    EXPECT_FALSE(TutBoosterJumpCtrl::Instance());
    EXPECT_TRUE(RemoveAdsShown());
    // A slot value of 0 or more means that a guest sits there; slot 0 is the block's first seat,
    // on cell 4.
    EXPECT_GE(SeatAt(3).listSlot[0], 0);
}

// The lesson's dim covers the screen's buttons, not the board: the player may still move seats while the lit button
// waits, and the lesson waits with it.
TEST_F(InLevelTutorialTest, TheBoardStaysThePlayersWhileTheJumpLessonShowsItsButton)
{
    Play(JumpBoard(), JumpLevel);
    Wait(1);
    driver->Tap("btnClosePopupInfo");
    Wait(0.5);
    ASSERT_TRUE(IsShown("btnBooster"));

    // Cell 12 is the free one to the left of block 2, which stands on 13.
    MoveTo(2, 12);
    EXPECT_EQ(SeatAt(2).dataModel.pos, 12);
    EXPECT_TRUE(IsShown("btnBooster"));
    driver->Tap("btnBooster");
    Wait(0.5);
    EXPECT_TRUE(Level().OnTriggerBoosterJump());
}

// The banner pushes the level screen up: the ring must stay on what is taught and the sentence clear of the ring.
TEST_F(InLevelTutorialTest, TheJumpLessonRingsWhatItTeachesAndKeepsItsSentenceClearWithOrWithoutTheBanner)
{
    // Both helpers work in canvas units, so the lesson's parts and the level's button can be
    // compared directly; near allows a gap of just under 2.
    const auto bounds = [](const Object& object) { return object.Get<Widget>()->CanvasBounds(); };
    const auto near = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 2; };
    for (const bool banner : {false, true}) {
        SCOPED_TRACE(banner ? "banner" : "no banner");
        // The game has to be restarted for each round, since the ad record takes effect at the
        // start. The empty tutorial record makes the lesson due again, and the taught block has to
        // be set anew.
        Quit();
        WriteRecord("ShopDbModel", banner ? R"({"removeAd":false})" : R"({"removeAd":true})");
        WriteRecord("TutorialDbModel", "{}");
        StartAtHome();
        TutorialManager::Instance()->configModel.tutBoosterJumpSeatIndex = 3;
        ASSERT_EQ(ADsManager::Instance()->bannerActive, banner);
        Play(JumpBoard(), JumpLevel);
        ASSERT_TRUE(TutBoosterJumpCtrl::Instance());
        Wait(1);
        driver->Tap("btnClosePopupInfo");
        Wait(0.5);
        TutBoosterJumpCtrl& lesson = *TutBoosterJumpCtrl::Instance();
        const Object& spot = *lesson.GetObject().Find("spot");
        const Rect button = bounds(*GameUIGameplayCtrl::Instance()->listBtnBooster[1]);
        EXPECT_TRUE(near(bounds(spot).Center(), button.Center()));
        EXPECT_TRUE(near(bounds(lesson.btnBooster).Center(), button.Center()));
        EXPECT_LT(bounds(lesson.noteBooster).max.y, bounds(spot).min.y);
        // The sentence stands below the ring, so it also has to stay above the lower edge of the
        // canvas, at y = 0.
        EXPECT_GT(bounds(lesson.noteBooster).min.y, 0);

        driver->Tap("btnBooster");
        Wait(0.5);
        const Vec2 seat = driver->GetRuntime().canvas.ToCanvas(CellPoint(4));
        EXPECT_TRUE(near(bounds(spot).Center(), seat)) << "the ring moves to the seat";
        // A ring without size would pass the overlap check below without proving anything.
        EXPECT_GT(bounds(spot).Size().x, 0);
        EXPECT_TRUE(bounds(lesson.noteSeat).Intersection(bounds(spot)).IsEmpty());
    }
}

TEST_F(InLevelTutorialTest, TheJumpLessonStepsAsideWhenItsSeatCannotTakeTheGuest)
{
    struct Case {
        const char* why;
        int32_t taughtIndex;
        ObjectType colour;
    };
    // JumpBoard has blocks 0 to 3, so index 9 finds none. In the other case block 3 exists but is
    // blue, while the waiting guests are red.
    for (const Case& test : {Case{"missing", 9, ObjectType::Red}, Case{"of another colour", 3, ObjectType::Blue}}) {
        SCOPED_TRACE(test.why);
        TutorialManager::Instance()->configModel.tutBoosterJumpSeatIndex = test.taughtIndex;
        // Clears the mark that the lesson was shown, so that the second round can bring it up
        // again.
        TutorialManager::Instance()->ResetData();
        Play(JumpBoard(test.colour), JumpLevel);
        Wait(1);
        EXPECT_FALSE(TutBoosterJumpCtrl::Instance());
        EXPECT_TRUE(RemoveAdsShown());
        Level().ClearMap();
    }
}

TEST_F(InLevelTutorialTest, ABoosterLessonTopsTheStockUpToTryItAndUsesItFromItsButton)
{
    const int32_t bonus = TutorialManager::Instance()->configModel.numbBoosterTutBonus;
    // A stock below the bonus gets the whole bonus added, and one that has reached it stays. With
    // a bonus of 3, 0 becomes 3, 2 becomes 5 and 3 stays 3.
    for (const auto& [before, after] : {std::pair{0, bonus}, {bonus - 1, 2 * bonus - 1}, {bonus, bonus}}) {
        SCOPED_TRACE(before);
        TutorialManager::Instance()->ResetData();
        SetBoosterStock(BoosterIndex::Time, before);
        Play(StillBoard(), TimeLevel);
        EXPECT_EQ(Wallet().GetNumbBooster(BoosterIndex::Time), after);
        // The gift must not count as a use of the booster.
        EXPECT_EQ(Wallet().dataModel.listBoosterUsed[0], 0);
        EXPECT_EQ(Level().GetNumbBoosterTemp(BoosterIndex::Time), after);
        Level().ClearMap();
    }

    // The last round left the stock at the bonus, so nothing is added here and one use leaves
    // bonus - 1.
    TutorialManager::Instance()->ResetData();
    Play(StillBoard(), TimeLevel);
    Wait(1);
    driver->Tap("btnClosePopupInfo");
    Wait(0.5);
    driver->Tap("btnBooster");
    Wait(0.5);
    EXPECT_EQ(Lessons(), 0u);
    EXPECT_TRUE(IsShown("imgFreezeTimeFront"));
    EXPECT_EQ(Wallet().GetNumbBooster(BoosterIndex::Time), bonus - 1);
}

TEST_F(InLevelTutorialTest, TheGreySeatCardKeepsTheBoardUntilItIsClosed)
{
    Play(StillBoard(), GraySeatLevel);
    ASSERT_EQ(Lessons(), 1u);
    Wait(1);
    MoveTo(0, 1);
    // Seat 0 is still on cell 2, where StillBoard puts it.
    EXPECT_EQ(SeatAt(0).dataModel.pos, 2) << "the press lands on the card";

    driver->Tap("btnClose");
    Wait(1);
    EXPECT_EQ(Lessons(), 0u);
    EXPECT_TRUE(RemoveAdsShown());
    MoveTo(0, 1);
    EXPECT_EQ(SeatAt(0).dataModel.pos, 1);
}

}
