#include "Gameplay/LevelRunTests.h"

namespace YmoGames::Tests {

namespace {

class LevelStartTest : public LevelRunTest {
protected:
    void Pick(BoosterPreIndex index, int32_t stock)
    {
        if (!driver)
            StartAtHome();
        SetBoosterPreStock(index, stock);
        Wait(1.5);
        Screen().listBoosterPreSelected[IndexOf(index)] = true;
    }
};

}

// In time mode a streak of one win gives the first bonus: 60 + 10 + 30 seconds. The double ticket has no stock, so it
// is neither given nor charged.
TEST_F(LevelStartTest, TheStreakBonusAndTheTimeBoosterAddUpAndAnExtraWithoutStockIsDropped)
{
    StartAtHome();
    Progress().configModel.winStreakMode = 1;
    Progress().AddWinStreakPoint(1);
    Pick(BoosterPreIndex::Time, 1);
    Pick(BoosterPreIndex::X2Ticket, 0);
    Play(Board(4, 3, {}, {{0, ObjectType::Yellow}}));
    Wait(2);
    EXPECT_EQ(Level().TimeLeft(), 100);
    EXPECT_EQ(Wallet().GetNumbBoosterPre(BoosterPreIndex::Time), 0);
    EXPECT_EQ(Wallet().GetNumbBoosterPre(BoosterPreIndex::X2Ticket), 0);
    EXPECT_FALSE(Level().DictBoosterPreSelected()[IndexOf(BoosterPreIndex::X2Ticket)]);
    EXPECT_FALSE(Screen().tagX2Ticket.IsActiveSelf());
    EXPECT_FALSE(Screen().maskBlockAction.IsActiveSelf());
}

// Gate 0 is walled in, so only the Jump seats anybody. Its green guest has no seat: it stays at the head of the queue
// with the red guest behind it, and the Jump goes on at the next gate.
TEST_F(LevelStartTest, TheJumpLeavesAGuestWithoutASeatAtTheHeadOfItsQueue)
{
    Pick(BoosterPreIndex::Jump, 1);
    Play(Board(5, 3, {{1, 0, ObjectType::BlockBox}, {0, 1, ObjectType::BlockBox}, {1, 2, ObjectType::Red, 3}},
               {{0, ObjectType::Red}, {0, ObjectType::Green}, {0, ObjectType::Red}, {1, ObjectType::Red}}));
    Wait(3);
    const auto& gate = Level().listUserInGate[0];
    EXPECT_EQ(Level().listNextUserInGateIndex[0], 1);
    EXPECT_EQ(gate[1]->configModel.type, ObjectType::Green);
    EXPECT_TRUE(gate[0]->endActionMove);
    EXPECT_FALSE(gate[1]->endActionMove);
    EXPECT_FALSE(gate[2]->endActionMove);
    EXPECT_TRUE(Level().listUserInGate[1][0]->endActionMove);
    EXPECT_TRUE(Level().GameplayRunning());
    EXPECT_EQ(Wallet().GetNumbBoosterPre(BoosterPreIndex::Jump), 0);
}

}
