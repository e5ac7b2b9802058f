/*
 * Uses the Jump, Area and Time boosters on small boards and checks what each does to the level and
 * when it is paid for. Jump works in two steps: UseBooster arms it, and a tap on a fitting free
 * seat sends the next guest and takes one from the stock. Area and Time act as soon as they are
 * used. Cells are numbered row by row, so a cell's number is row * width + column and changes when
 * the board widens.
 */
#include "Gameplay/LevelRunTests.h"

#include <ranges>

namespace YmoGames::Tests {

namespace {

class BoosterTest : public LevelRunTest {
protected:
    // The gate of a board five wide is walled in by two boxes, so nobody walks: every seat is the Jump's to give.
    static std::vector<Seat> WalledGate(std::vector<Seat> seats)
    {
        // The boxes go in front and become seats 0 and 1, so a test's own blocks start at index 2.
        // On a board five wide they stand on cells 1 and 5, the two neighbours of gate cell 0.
        seats.insert(seats.begin(), {{1, 0, ObjectType::BlockBox}, {0, 1, ObjectType::BlockBox}});
        return seats;
    }
};

}

TEST_F(BoosterTest, JumpTakesOnlyAFreeSeatOfAFittingBlock)
{
    // A cyan guest may sit on grey seats. Seat 0 of the grey pair is already promised to somebody on the way.
    Play(Board(5, 3, WalledGate({{2, 2, ObjectType::Gray, 2}, {4, 2, ObjectType::Red}}),
               {{0, ObjectType::Cyan, true}, {0, ObjectType::Yellow}}));
    SeatObjectCtrl& grey = SeatAt(2);
    // The grey block covers cells 12 and 13. Its first slot is marked as reserved, which leaves
    // only cell 13 free.
    grey.listSlot[0] = SeatObjectCtrl::SlotReserved;
    SetBoosterStock(BoosterIndex::Jump, 3);
    Level().UseBooster(BoosterIndex::Jump);
    ASSERT_TRUE(Level().OnTriggerBoosterJump());

    // Cell 12 is the reserved slot, 14 a red seat that does not suit a cyan guest, and 7 has no
    // block at all. After each refusal the Jump must stay armed for another try.
    for (const int32_t refused : {12, 14, 7}) {
        TapCell(refused);
        EXPECT_TRUE(Level().OnTriggerBoosterJump()) << refused;
    }
    EXPECT_EQ(Wallet().GetNumbBooster(BoosterIndex::Jump), 3);

    TapCell(13);
    EXPECT_FALSE(Level().OnTriggerBoosterJump());
    EXPECT_EQ(Wallet().GetNumbBooster(BoosterIndex::Jump), 2);
    // The gate moves on to the yellow guest as soon as the tap is accepted, before the flight is
    // over.
    EXPECT_EQ(Level().listNextUserInGateIndex[0], 1);
    Wait(2);
    const UserObjectCtrl& guest = *Level().listUserObj[0];
    EXPECT_TRUE(guest.endActionMove);
    EXPECT_FALSE(guest.IsHidden());
    EXPECT_EQ(grey.listSlot[1], 0);
    EXPECT_EQ(guest.GetObject().Parent(), &grey.GetObject());
    EXPECT_THAT(guest.GetObject().WorldPosition(),
                IsNear(Level().listMapPos[13]->GetObject().WorldPosition() + Vec3(0, 0.1f, 0), 0.01f));
}

TEST_F(BoosterTest, JumpArmedAndCancelledCostsNothing)
{
    Play(Board(5, 3, WalledGate({{3, 2, ObjectType::Red}}), {{0, ObjectType::Red}}));
    SetBoosterStock(BoosterIndex::Jump, 1);
    Level().UseBooster(BoosterIndex::Jump);
    Level().CancelTriggerBoosterJump();
    EXPECT_FALSE(Level().OnTriggerBoosterJump());
    EXPECT_EQ(Wallet().GetNumbBooster(BoosterIndex::Jump), 1);
    // Index 2 is the red block, behind the two boxes. Cancelling must not leave it outlined.
    EXPECT_FALSE(Level().listSeatObj[2]->outline.enabled);
}

// A board four wide gains a column at its left three times; the fourth use is over the limit of a level.
TEST_F(BoosterTest, AreaWidensTheBoardOneColumnAtATimeUpToItsLimit)
{
    // There is no yellow seat, so both guests stay at their gates and no walk gets in the way of
    // the widening.
    Play(Board(4, 3, {{1, 1, ObjectType::Red}}, {{0, ObjectType::Yellow}, {1, ObjectType::Yellow}}));
    SetBoosterStock(BoosterIndex::Area, 5);
    std::string widths;
    for (int use = 0; use < 4; ++use) {
        Level().UseBooster(BoosterIndex::Area);
        // Gives the board time to finish widening before the next use.
        Wait(1.2);
        widths += fmt::format("{} ", Level().MapSizeW());
    }
    EXPECT_EQ(widths, "5 6 7 7 ");
    // Three of the five are spent: the refused fourth use costs nothing.
    EXPECT_EQ(Wallet().GetNumbBooster(BoosterIndex::Area), 2);
    EXPECT_FALSE(Level().IsLocked());

    const LevelCfModel& level = *Level().LevelConfig();
    EXPECT_EQ(level.listMapPos.size(), 21);
    EXPECT_EQ(level.listPosLink.size(), 21);
    // Cell 7 now starts row 1 and links to the right (8), to the next row (14) and to the row
    // before (0). Cell 6 ends row 0, so it must not be linked although its number is next.
    EXPECT_THAT(level.listPosLink[7].listLink, ElementsAre(8, 14, 0));
    // The gates stand at both ends of row 0, so the second one has to follow the new width.
    EXPECT_EQ(Level().listGateIndex[0], 0);
    EXPECT_EQ(Level().listGateIndex[1], 6);

    // Row 1, column 1 + 3.
    const SeatObjectCtrl& seat = SeatAt(0);
    EXPECT_EQ(seat.dataModel.pos, 11);
    EXPECT_THAT(seat.GetObject().WorldPosition(), IsNear(Level().listMapPos[11]->GetObject().WorldPosition(), 0.01f));
    for (size_t cell = 0; cell < Level().listMapPos.size(); ++cell) {
        // After the renumbering a cell's place in the list, its own index and its position must
        // still agree, as drags and walks look cells up by number.
        EXPECT_EQ(Level().listMapPos[cell]->configModel.index, cell);
        EXPECT_THAT(Level().listMapPos[cell]->GetObject().WorldPosition(),
                    IsNear(Level().CellPosition(static_cast<int32_t>(cell)), 0.01f))
            << cell;
    }
}

// Given up from the pause popup during a freeze, the level takes its snow, its frost and its humming clock with it.
TEST_F(BoosterTest, AFreezeEndsWithItsBoard)
{
    Play(Board(4, 3, {{1, 1, ObjectType::Red}}, {{0, ObjectType::Yellow}}));
    const auto shown = [this] {
        // Adds up three things by name: the running sound, the frost on the screen and the frost
        // on the board. One of each makes 3 during the freeze, and 0 means that none was left
        // behind.
        return std::ranges::count(audio.playing | std::views::values, "BoosterTimeRunning")
             + std::ranges::count(Screen().objTab.GetObject().LivingChildren(), std::string("EffectsFrostScreen"),
                                  &Object::name)
             + std::ranges::count(Level().GetObject().LivingChildren(), std::string("EffectsFrost"), &Object::name);
    };
    SetBoosterStock(BoosterIndex::Time, 1);
    Level().UseBooster(BoosterIndex::Time);
    Wait(0.5);
    EXPECT_EQ(shown(), 3);
    Level().LoseGame(false);
    Level().ClearMap();
    Wait(0.2);
    EXPECT_EQ(shown(), 0);
}

TEST_F(BoosterTest, NoBoosterIsUsedWhileABlockIsHeld)
{
    Play(Board(4, 3, {{1, 1, ObjectType::Red}}, {{0, ObjectType::Yellow}}));
    SetBoosterStock(BoosterIndex::Time, 1);
    SetBoosterStock(BoosterIndex::Area, 1);
    // The block is held over cell 6 and not let go, so all three uses below fall into the drag.
    LiftTo(0, 6);
    Level().UseBooster(BoosterIndex::Time);
    Level().UseBooster(BoosterIndex::Area);
    Level().UseBooster(BoosterIndex::Jump);
    Drop();
    // Leaves time for a use that was merely put off until the drop to show in the stock.
    Wait(1);
    EXPECT_EQ(Wallet().GetNumbBooster(BoosterIndex::Time), 1);
    EXPECT_EQ(Wallet().GetNumbBooster(BoosterIndex::Area), 1);
    EXPECT_FALSE(Level().OnTriggerBoosterJump());
}

}
