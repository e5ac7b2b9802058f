#include "Drive/BoardView.h"
#include "Engine/Core/Error.h"
#include "Engine/Render/BoxCollider.h"
#include "Engine/Runtime.h"
#include "Gameplay/BoardFixture.h"

namespace YmoGames::Tests {

namespace {

class BoardPlayTest : public BoardFixture {
protected:
    void Steps(int frames)
    {
        for (int i = 0; i < frames; ++i)
            driver->Step();
    }
};

}

TEST_F(BoardPlayTest, ADraggedBlockStopsAtBlocksAndEdgesButNotAtHoles)
{
    struct Case {
        std::vector<std::string> rows;
        std::vector<int32_t> drag;
        int32_t expected;
    };
    const Case cases[] = {
        {{"R^ . . .", ". . . ."}, {0, 1, 2}, 2},      {{"R^ x . .", ". . . ."}, {0, 1, 2}, 2}, // over a hole
        {{"R^ . B^ .", ". . . ."}, {0, 1, 2, 3}, 1},  // the blue block is in the way
        {{"R^ . B^ .", ". . . ."}, {0, 3}, 1},        // however fast the finger goes
        {{"R^ B^ . .", "B^ . . ."}, {0, 5}, 0},       // nor between blocks that touch at a corner
        {{"R^ . . .", "B^ . B^ ."}, {0, 1, 5, 5}, 5}, // into a gap one cell wide
        {{". R^2 - .", ". . . ."}, {1, 2, 3}, 2},     // a wide block stops at the board's edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows[0] + " / " + c.rows[1]);
        Play({.rows = c.rows, .queues = {"G", "", "", ""}});
        Drag(c.drag);
        EXPECT_EQ(Seat(0).dataModel.pos, c.expected);
        EXPECT_TRUE(Cell(c.expected).hasSeat);
        EXPECT_FALSE(Seat(0).IsSelected());
    }
}

TEST_F(BoardPlayTest, TheClockStartsWithTheFirstMoveThatChangesTheBoard)
{
    Play({.rows = {"R^ . .", ". . ."}, .queues = {"G", "", "", ""}, .timeLimit = 60});
    // Lifted and put back where it stood: no move yet.
    Drag({0});
    Wait(2);
    EXPECT_EQ(Board().TimeLeft(), 60);
    Drag({0, 1});
    Wait(2.05);
    EXPECT_EQ(Board().TimeLeft(), 58);
}

TEST_F(BoardPlayTest, GreySeatsBoxesAndSeatsSomebodyWalksToDoNotLift)
{
    Play({.rows = {". . . . . . . . R^", "K^ X^ . . . . . . ."}, .queues = {"R", "", "", ""}});
    // The red seat far down the row has somebody on the way.
    ASSERT_TRUE(Seat(0).OnAction());
    for (const int32_t cell : {8, 9, 10}) {
        driver->Press(PixelOf(cell));
        EXPECT_EQ(Board().SeatSelectedIndex(), -1) << cell;
        driver->Release();
    }
}

TEST_F(BoardPlayTest, APressOnAGuestsHeadLiftsTheSeatUnderIt)
{
    // The red guest sits on the gate cell at once, the blue one waits, and the green block stands behind.
    Play({.rows = {"G^ . .", "R^ . ."}, .queues = {"", "", "RB", ""}, .gateRows = {-1, -1, 1, -1}});
    ASSERT_TRUE(WaitFor([] { return User(0).endActionMove; }, 3));
    const Vec3 head = Cell(3).GetObject().WorldPosition() + Vec3(0, 1, 0);
    const Vec2 pixel = Board().mainCamera.WorldToScreenPoint(head);
    // Beyond the head the finger points at the floor of the cell behind.
    const auto floor = Raycast(Board().GetObject(), Board().mainCamera.ScreenPointToRay(pixel), "MapPos");
    ASSERT_TRUE(floor && floor->object.Parent() == &Cell(0).GetObject());
    driver->Press(pixel);
    EXPECT_EQ(Board().SeatSelectedIndex(), 1);
    driver->Release();
    EXPECT_EQ(Seat(1).dataModel.pos, 3);
}

TEST_F(BoardPlayTest, TheFirstGateGoesFirstAndAgainAfterEachPerson)
{
    // Both heads could take the near red seats; gate 0's people take both before gate 1's head is looked at again.
    Play({.rows = {". R^ R^ .", ". . . ."}, .queues = {"RR", "R", "", ""}});
    EXPECT_EQ(Board().listNextUserInGateIndex[0], 2);
    EXPECT_EQ(Board().listNextUserInGateIndex[1], 0);
    EXPECT_EQ(Seat(0).listSlot.at(0), 0);
    EXPECT_EQ(Seat(1).listSlot.at(0), 1);
}

TEST_F(BoardPlayTest, AHiddenHeadShowsItsColourEvenWithoutASeat)
{
    Play({.rows = {". G^", ". ."}, .queues = {"rr", "", "", ""}});
    EXPECT_FALSE(User(0).IsHidden());
    EXPECT_TRUE(User(1).IsHidden());
    EXPECT_EQ(Board().listNextUserInGateIndex[0], 0);
}

TEST_F(BoardPlayTest, TheBoardStaysLockedUntilTheLastOfOverlappingRunsEnds)
{
    // The blue block keeps both red guests out until it is moved.
    Play({.rows = {"B^ . R^ .", ". . R^ ."}, .queues = {"RR", "", "", ""}});
    ASSERT_EQ(Board().listNextUserInGateIndex[0], 0);
    Drag({0, 4});
    // The drop's run has sent both and ends on the next frame; a second run that finds nobody ends at once.
    ASSERT_TRUE(Board().IsLocked());
    Board().StartCheckUserMatchSeat();
    EXPECT_TRUE(Board().IsLocked());
    Steps(2);
    EXPECT_FALSE(Board().IsLocked());
}

TEST_F(BoardPlayTest, AWalkOfThreeCellsTakesTwentyEightStepsAndPaysATicket)
{
    Play({.rows = {"B^ . R^", ". . ."}, .queues = {"R", "", "", ""}});
    Drag({0, 3});
    // With the default tuning: 12 steps onto the gate cell and 8 onto each further one, 0.02 s a step.
    Steps(30);
    EXPECT_FALSE(User(0).endActionMove);
    Steps(6);
    EXPECT_TRUE(User(0).endActionMove);
    EXPECT_EQ(User(0).dataModel.pos, 2);
    EXPECT_EQ(Seat(1).listSlot.at(0), 0);
    EXPECT_FALSE(Seat(1).OnAction());
    EXPECT_TRUE(WaitFor([] { return Board().TicketCollected() == 1; }, 3));
}

TEST_F(BoardPlayTest, TheQueueMovesUpOnceTheRunEnds)
{
    // A left gate in row 1: the second and third guests wait up the lane and round the corner.
    Play({.rows = {". . .", ". R^ ."}, .queues = {"RGB", "", "", ""}, .gateRows = {1, -1, -1, -1}});
    const Vec3 head = Board().QueueSlotPosition(0, 0);
    const Vec3 next = Board().QueueSlotPosition(0, 1);
    ASSERT_TRUE(WaitFor([&] { return glm::distance(User(1).GetObject().WorldPosition(), head) < 1e-3f; }, 2));
    ASSERT_TRUE(WaitFor([&] { return glm::distance(User(2).GetObject().WorldPosition(), next) < 1e-3f; }, 2));
    EXPECT_NEAR(User(1).GetObject().rotation.y, 90, 1e-2f);
    EXPECT_FALSE(User(1).onActionMove);
    EXPECT_EQ(Board().listNextUserInGateIndex[0], 1);
}

TEST_F(BoardPlayTest, DragsAndWalksFindTheirCellsOnAWidenedBoard)
{
    // Even with the new column the red guest finds no way round the blue block and the boxes.
    Play({.rows = {"B^ . R^", "X^ X^ X^", ". . ."}, .queues = {"RG", "", "", ""}});
    Wallet().ChangeNumbBooster(BoosterIndex::Area, 1, CurrencyUsePos::tool_cheat);
    Board().SetNumbBoosterTemp(BoosterIndex::Area, Wallet().GetNumbBooster(BoosterIndex::Area));
    Board().UseBooster(BoosterIndex::Area);
    ASSERT_TRUE(WaitFor([] { return Board().MapSizeW() == 4 && !Board().IsLocked(); }, 3));
    ASSERT_EQ(Seat(0).dataModel.pos, 1);

    Drag({1, 0, 4, 8});
    EXPECT_EQ(Seat(0).dataModel.pos, 8);
    ASSERT_TRUE(WaitFor([] { return User(0).endActionMove; }, 3));
    EXPECT_EQ(User(0).dataModel.pos, 3);
    const Vec3 seated = Cell(3).GetObject().WorldPosition() + Vec3(0, GameplayController::SeatedHeight, 0);
    EXPECT_LT(glm::distance(User(0).GetObject().WorldPosition(), seated), 1e-3f);
    // The green guest has moved up to the head of the queue, beside the widened board.
    EXPECT_TRUE(WaitFor([] { return glm::distance(User(1).GetObject().WorldPosition(), {-3, 0, 1}) < 1e-3f; }, 2));
    // Along the bottom row, one cell at a time.
    Drag({8, 9});
    EXPECT_EQ(Seat(0).dataModel.pos, 9);
}

// A guest far back in the queue is still stepping up to the gate when a drop opens the way to a seat. From then on
// the guest is on the way: nothing may change the board under the path they were given, or they would never sit.
TEST_F(BoardPlayTest, AGuestSentWhileStillSteppingUpTheQueueIsOnTheWay)
{
    // The green guest behind has no seat and waits, so that the level goes on.
    Play({.rows = {"B^ . R^", ". . ."}, .queues = {"RG", "", "", ""}});
    const int32_t areaStock = Wallet().GetNumbBooster(BoosterIndex::Area);
    ASSERT_GT(areaStock, 0);
    User(0).GetObject().SetWorldPosition(Board().BoardOrigin() + Board().QueueSlotPosition(0, 8));
    Board().StartCheckUserMatchSeat();
    Steps(2);
    ASSERT_TRUE(User(0).onActionMove);

    Drag({0, 3});
    Steps(2);
    ASSERT_EQ(Board().listNextUserInGateIndex[0], 1);
    ASSERT_TRUE(User(0).onActionMove) << "still stepping up the queue";
    ASSERT_FALSE(Board().IsLocked());
    Board().UseBooster(BoosterIndex::Area);
    Board().UseBooster(BoosterIndex::Jump);
    EXPECT_FALSE(Board().OnTriggerBoosterJump());
    driver->Press(PixelOf(2));
    EXPECT_EQ(Board().SeatSelectedIndex(), -1) << "the seat the guest goes to does not lift";
    driver->Release();
    Steps(30);
    EXPECT_EQ(Board().MapSizeW(), 3);
    EXPECT_EQ(Wallet().GetNumbBooster(BoosterIndex::Area), areaStock);

    EXPECT_TRUE(WaitFor([] { return User(0).endActionMove; }, 4));
    EXPECT_EQ(Seat(1).listSlot.at(0), 0);
    EXPECT_FALSE(Seat(1).OnAction());
}

// A jump takes the head of the queue while it still steps up to the gate, with a second step waiting behind the first:
// neither step may move the guest once they are on their way to the seat.
TEST_F(BoardPlayTest, AJumpTakesAGuestFromTheQueueStepsItIsIn)
{
    Play({.rows = {". X^ . . .", "X^ . . . .", ". . . R^ ."}, .queues = {"R", "", "", ""}});
    // Longer on the way up than a flight takes.
    User(0).GetObject().SetWorldPosition(Board().BoardOrigin() + Board().QueueSlotPosition(0, 12));
    Board().StartCheckUserMatchSeat();
    Board().StartCheckUserMatchSeat();
    Steps(2);
    ASSERT_TRUE(User(0).onActionMove);

    Board().UseBooster(BoosterIndex::Jump);
    ASSERT_TRUE(Board().OnTriggerBoosterJump());
    driver->Press(PixelOf(13));
    driver->Release();
    ASSERT_FALSE(Board().OnTriggerBoosterJump());
    ASSERT_TRUE(WaitFor([] { return User(0).endActionMove; }, 5));
    Steps(120);
    const Vec3 seated = Cell(13).GetObject().WorldPosition() + Vec3(0, GameplayController::SeatedHeight, 0);
    EXPECT_LT(glm::distance(User(0).GetObject().WorldPosition(), seated), 1e-3f);
    EXPECT_EQ(User(0).GetObject().Parent(), &Seat(2).GetObject());
}

TEST_F(BoardPlayTest, OnceEverybodyIsSentTheBoardTakesNoMoreMovesAndTheLastSeatWins)
{
    Play({.rows = {". . . . . R^", "G^ . . . . ."}, .queues = {"R", "", "", ""}});
    // The only guest is on the way, so the board refuses a drag though the walk goes on.
    EXPECT_FALSE(Board().IsReadyForMove());
    driver->Press(PixelOf(6));
    EXPECT_EQ(Board().SeatSelectedIndex(), -1);
    driver->Release();
    EXPECT_TRUE(Board().GameplayRunning());
    EXPECT_TRUE(WaitFor([] { return User(0).endActionMove; }, 3));
    EXPECT_TRUE(WaitFor([] { return !Board().GameplayRunning(); }, 1));
}

TEST_F(BoardPlayTest, TheDriverPlaysASolutionByDragsAndWins)
{
    Play({.rows = {"B^ . . R^", ". . . ."}, .queues = {"RB", "", "", ""}});
    ASSERT_EQ(Board().listNextUserInGateIndex[0], 0);
    const auto dump = driver->Dump();
    EXPECT_EQ(dump["board"]["cells"].ItemsOrNone().size(), 8u);
    EXPECT_EQ(dump["board"]["ready"], Json(true));
    // A move that starts where its block is not is refused.
    EXPECT_THROW(Drive::PlaySolution(*driver, R"({"moves": [{"seat": 0, "path": [3]}]})"), Error);
    // The blue block goes down and along, out of the red guest's way and under the blue guest's feet.
    Drive::PlaySolution(*driver, R"({"moves": [{"seat": 0, "path": [0, 4, 5]}]})");
    EXPECT_FALSE(Board().GameplayRunning());
    EXPECT_TRUE(User(0).endActionMove && User(1).endActionMove);
}

}
