#include "Drive/BoardView.h"
#include "Features/BattlePass/BattlePassManager.h"
#include "Gameplay/GameplayController.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

constexpr int64_t EndOfJune = 1'782'863'999;

class BattlePassJourney : public GameFixture {
protected:
    // Plays the offered level through its start popup and claims its reward. Returns the tickets claimed.
    int32_t PlayAndClaim()
    {
        driver->Tap(IsShown("btnLevelNormal") ? "btnLevelNormal" : "btnLevelHard");
        Wait(0.6);
        EXPECT_THAT(Popups(), ElementsAre("PopupLevelStartCtrl"));
        driver->Tap("btnPlay");
        const int32_t tickets = FinishLevelAndClaim();
        EXPECT_THAT(Popups(), IsEmpty());
        return tickets;
    }

    static const BattlePassDbModel& Pass() { return BattlePassManager::Instance()->dataModel; }
    static int64_t Gold() { return Wallet().dataModel.gold; }
};

}

// From the locked panel to the end of a season: points from levels, a free reward, the pass with its hearts, a pass
// reward, the bank, and the Finish, with every coin counted.
TEST_F(BattlePassJourney, FromTheLockedPanelThroughASeasonToItsBank)
{
    WriteRecord("GameplayDbModel", R"({"levelSelected":14,"levelHighest":14})");
    WriteRecord("ShopDbModel", R"({"removeAd":true})");
    WriteRecord("CurrencyDbModel", R"({"gold":0,"ticket":0,"heart":5})");
    WriteRecord("BattlePassDbModel", R"({"curSeason":202606,"levelPoint":95})");
    // Shown their lessons already, which would stand over the board and the panel.
    WriteRecord("TutorialDbModel", R"({"tutBoosterAreaStatus":true,"tutBattlePassStatus":true})");
    Start();
    Wait(2);
    EXPECT_FALSE(IsShown("btnBattlePass"));

    // Points count before the pass opens; this level opens it.
    const int32_t firstTickets = PlayAndClaim();
    ASSERT_GE(firstTickets, 5);
    EXPECT_EQ(Pass().levelCompleted, 1);
    EXPECT_EQ(Pass().levelPoint, 95 + firstTickets - 100);
    EXPECT_EQ(Pass().bankPoint, 0) << "no pass, no bank";
    ASSERT_TRUE(IsShown("btnBattlePass"));
    EXPECT_TRUE(IsShown("notifyBattlePass"));
    EXPECT_EQ(TextOf("txtBattlePassPoint"), fmt::format("{}/100", Pass().levelPoint));
    int64_t gold = Gold();
    const int32_t hearts = Wallet().dataModel.heart;

    driver->Tap("btnBattlePass");
    Wait(1.2);
    ASSERT_THAT(Popups(), ElementsAre("PopupBattlePassCtrl"));
    driver->Tap("btnFreeRw0");
    Wait(3);
    EXPECT_EQ(Gold(), gold += 40);

    driver->Tap("btnBuyPass");
    Wait(0.6);
    driver->Tap("btnActivePass");
    Wait(3);
    EXPECT_TRUE(Pass().passActive);
    EXPECT_EQ(Wallet().GetHeartMaxStack(), 8);
    EXPECT_EQ(Wallet().dataModel.heart, std::min(hearts + 8, 8));
    driver->Tap("btnPassRw0");
    Wait(3);
    EXPECT_EQ(Gold(), gold += 120);
    EXPECT_FALSE(IsShown("notifyBattlePass"));
    driver->Tap("btnClose");
    Wait(0.6);

    // With the pass, the next win also fills the bank with its gold.
    const int32_t pointBefore = Pass().levelPoint;
    const int32_t secondTickets = PlayAndClaim();
    const int64_t levelGold = Gold() - gold;
    gold = Gold();
    EXPECT_GT(levelGold, 0);
    EXPECT_EQ(Pass().bankPoint, levelGold);
    EXPECT_EQ(Pass().levelCompleted * 100 + Pass().levelPoint, 100 + pointBefore + secondTickets);

    // The month ends while the game runs: the owner keeps the raised cap, and the badge asks for the Finish.
    driver->MoveClock(static_cast<double>(EndOfJune + 5 - driver->Now()));
    Wait(1.1);
    EXPECT_TRUE(Wallet().dataModel.heartExtra);
    EXPECT_TRUE(IsShown("notifyBattlePass"));

    driver->Tap("btnBattlePass");
    Wait(1.2);
    if (IsShown("btnClaimAll")) {
        const int32_t completed = Pass().levelCompleted;
        driver->Tap("btnClaimAll");
        Wait(4);
        EXPECT_EQ(completed, 1) << "the journey's points complete no second step";
    }
    ASSERT_TRUE(IsShown("btnClaimBank"));
    driver->Tap("btnClaimBank");
    Wait(4);
    EXPECT_EQ(Gold(), gold + levelGold);
    ASSERT_TRUE(IsShown("btnFinish"));
    driver->Tap("btnFinish");
    Wait(1.5);
    EXPECT_EQ(Pass().curSeason, 202607);
    EXPECT_EQ(Pass().levelCompleted, 0);
    EXPECT_EQ(Pass().levelPoint, 0);
    EXPECT_FALSE(Pass().passActive);
    EXPECT_FALSE(Wallet().dataModel.heartExtra) << "the cap goes with the pass";
    EXPECT_TRUE(IsShown("btnBuyPass"));

    Start();
    EXPECT_EQ(ReadRecord("BattlePassDbModel")["curSeason"], Json(202607));
    EXPECT_EQ(Gold(), gold + levelGold);
}

}
