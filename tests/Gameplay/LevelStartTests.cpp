#include "Gameplay/LevelRunTests.h"

#include <set>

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

// Gate 0 is walled in and its first three guests jump to the red seats. Each is taken from the queue before any
// flies, so that no queue step, which each landing sets off for those still waiting, moves a guest who is in the air.
TEST_F(LevelStartTest, TheJumpTakesItsGuestsFromTheQueueBeforeAnyFlies)
{
    Pick(BoosterPreIndex::Jump, 1);
    // Watched on every frame, from the start of the level until the last guest has landed.
    std::set<size_t> stepping;
    driver->SetFrameObserver([&stepping] {
        const GameplayController* level = GameplayController::Instance();
        if (!level || level->listUserInGate[0].empty())
            return;
        for (size_t taken = 0; std::cmp_less(taken, level->listNextUserInGateIndex[0]); ++taken) {
            if (level->listUserInGate[0][taken]->onActionMove)
                stepping.insert(taken);
        }
    });
    Play(Board(5, 3, {{1, 0, ObjectType::BlockBox}, {0, 1, ObjectType::BlockBox}, {2, 2, ObjectType::Red, 3}},
               {{0, ObjectType::Red}, {0, ObjectType::Red}, {0, ObjectType::Red}, {0, ObjectType::Red}}));
    Wait(2);
    driver->SetFrameObserver({});
    EXPECT_THAT(stepping, IsEmpty()) << "guests taken by the jump while stepping up the queue";
    const auto& gate = Level().listUserInGate[0];
    ASSERT_EQ(Level().listNextUserInGateIndex[0], 3);
    for (size_t taken = 0; taken < 3; ++taken) {
        const UserObjectCtrl& guest = *gate[taken];
        EXPECT_TRUE(guest.endActionMove);
        const Vec3 seated = Level().listMapPos[static_cast<size_t>(guest.dataModel.pos)]->GetObject().WorldPosition();
        EXPECT_THAT(guest.GetObject().WorldPosition(), IsNear(seated + Vec3(0, 0.1f, 0), 0.01f)) << taken;
    }
    EXPECT_THAT(gate[3]->GetObject().WorldPosition(),
                IsNear(Level().BoardOrigin() + Level().QueueSlotPosition(0, 0), 0.01f));
}

}
