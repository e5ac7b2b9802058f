/*
 * Claims items and watches when and in what portions they reach the player's balances. With a
 * fitting target on the screen, icons fly there and pay as they land; otherwise the item drops
 * into the bag and is paid at once. Tests build the screens and counters that decide this, then
 * step frames or leave the game and compare balances or saved records.
 */
#include "BaseGame/Rewards/RewardScreen.h"
#include "Drive/Survey.h"
#include "Features/Roulette/RouletteManager.h"
#include "Features/Skins/SkinManager.h"
#include "GameUI/DropItemController.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

class RewardTest : public GameFixture {
protected:
    void SetUp() override { StartAtHome(); }

    Object& ShowCounters(std::string_view screen)
    {
        return Build(fmt::format("<PopupStatusCtrl rewardScreen='{}'/>", screen));
    }
    static void Claim(ItemType type, int64_t value) { Manager().ClaimItem({{type, value}}, CurrencyUsePos::mail_box); }

    // The steps by which a balance grows while the icons of one item land.
    std::vector<int64_t> Arrivals(ItemType type, int64_t value, const std::function<int64_t()>& balance)
    {
        // Icons landing in the same frame would show up as one step. The balance is read before
        // the first frame passes, so a payment made inside the claim appears as a step too.
        std::vector<int64_t> steps;
        int64_t last = balance();
        Claim(type, value);
        for (int frame = 0; frame < 180; ++frame, driver->Step()) {
            if (balance() != last)
                steps.push_back(balance() - std::exchange(last, balance()));
        }
        return steps;
    }
};

}

TEST_F(RewardTest, IconsPayTheirSharesAsTheyLand)
{
    ShowCounters("ShopTab");
    const CurrencyDbModel& data = Wallet().dataModel;
    Wallet().ChangeHeartEndlessTime(1000);

    // Ten icons carry 505 / 10 = 50 each, and the last adds the remainder: 50 + 5 = 55. Three
    // tickets need only three icons, while 25 give nine times 2 and then 7. Heart time flies with
    // five icons of a tenth each, so the last brings 3600 - 4 * 360 = 2160.
    EXPECT_THAT(Arrivals(ItemType::Gold, 505, [&] { return data.gold; }),
                ElementsAre(50, 50, 50, 50, 50, 50, 50, 50, 50, 55));
    EXPECT_THAT(Arrivals(ItemType::Ticket, 3, [&] { return data.ticket; }), ElementsAre(1, 1, 1));
    EXPECT_THAT(Arrivals(ItemType::Ticket, 25, [&] { return data.ticket; }), ElementsAre(2, 2, 2, 2, 2, 2, 2, 2, 2, 7));
    EXPECT_THAT(Arrivals(ItemType::HeartTime, 3600, [&] { return data.heartEndlessTime; }),
                ElementsAre(360, 360, 360, 360, 2160));
    EXPECT_EQ(TextOf("txtCurGold"), "505");
    // Each landing reports its own share, so the last event says 55 and not 505.
    EXPECT_EQ(Events("coin_earn").back(), R"({"placement":"mail_box","level":"5","value":55})");
}

TEST_F(RewardTest, WithoutACounterOnScreenTheBagPaysAtOnce)
{
    ShowCounters("MapTab");
    Claim(ItemType::Ticket, 25);
    Claim(ItemType::BoosterPreTime, 2);
    Claim(ItemType::BoosterJump, 1);
    // Read before any frame passes: the balances are right already, and the bag that appears later
    // is only for show.
    EXPECT_EQ(Wallet().dataModel.ticket, 25);
    EXPECT_EQ(Wallet().GetNumbBoosterPre(BoosterPreIndex::Time), 3);
    EXPECT_EQ(Wallet().GetNumbBooster(BoosterIndex::Jump), 3);

    Wait(1);
    EXPECT_TRUE(IsShown("dstPosBag"));
    Wait(2);
    EXPECT_FALSE(IsShown("dstPosBag") || IsShown("dropItem"));
}

TEST_F(RewardTest, SpinTicketsGoIntoTheBagAndCountAtOnceEvenBesideTheRoulette)
{
    Wait(3);
    // Makes sure that the roulette's button is there, since the test is about tickets not flying
    // to it.
    ASSERT_TRUE(IsShown("btnRoulette"));
    const int32_t spins = RouletteManager::Instance()->dataModel.spinBonus;
    Claim(ItemType::SpinTicket, 2);
    EXPECT_EQ(RouletteManager::Instance()->dataModel.spinBonus, spins + 2);
    Wait(1);
    EXPECT_TRUE(IsShown("dstPosBag"));
}

TEST_F(RewardTest, InALevelBoostersFlyToTheirButtonsInBoundedNumbers)
{
    // The counter exists but is switched off. The gold claimed at the end still flies to it and
    // arrives in ten steps.
    ShowCounters("MapTab").SetActive(false);
    Build("<Widget rewardScreen='Level'><Widget name='iconBoosterJumpPos'/></Widget>")
        .Get<RewardScreen>()
        ->isLevelRunning = true;

    const auto steps =
        Arrivals(ItemType::BoosterJump, 1'000'003, [] { return Wallet().GetNumbBooster(BoosterIndex::Jump); });
    // The number of icons stays at ten however large the amount, so a million boosters do not make
    // a million widgets.
    EXPECT_EQ(steps.size(), 10u);
    EXPECT_EQ(Wallet().GetNumbBooster(BoosterIndex::Jump), 2 + 1'000'003);
    EXPECT_EQ(Arrivals(ItemType::Gold, 100, [] { return Wallet().dataModel.gold; }).size(), 10u)
        << "to the hidden map tab's counter";
}

// At home a skin flies to the skin tab and is unlocked where it lands; over a level it drops into the bag at once.
TEST_F(RewardTest, ASkinFliesToTheSkinTabOrDropsIntoTheBag)
{
    const auto owned = [](int32_t index) { return SkinManager::Instance()->IsOwned(SkinKind::Chair, index); };
    // Both skins must still be locked, or the unlocking below would prove nothing.
    ASSERT_FALSE(owned(1) || owned(2));
    Wait(1);
    Claim(ItemType::SkinChair, 1);
    Wait(0.7);
    EXPECT_TRUE(IsShown("dropItem"));
    EXPECT_FALSE(IsShown("dstPosBag"));
    EXPECT_FALSE(owned(1));
    Wait(1);
    EXPECT_TRUE(owned(1));

    Build("<Widget rewardScreen='Level'/>");
    Claim(ItemType::SkinChair, 2);
    // Unlocked within the claim, whereas the skin that flew was still locked 0.7 s after its own.
    EXPECT_TRUE(owned(2));
    Wait(0.5);
    EXPECT_TRUE(IsShown("dstPosBag"));
}

TEST_F(RewardTest, NothingIsGrantedOrFlownForNonsense)
{
    ShowCounters("ShopTab");
    const Json before = WriteJson(Wallet().dataModel);
    // A negative amount, a zero, a type not paid this way, an unknown type and an unknown skin are
    // tried both with and without the drop.
    for (const bool showDrop : {true, false})
        Manager().ClaimItem({{ItemType::Gold, -5},
                             {ItemType::BoosterTime, 0},
                             {ItemType::StarPoint, 9},
                             {ItemType(77), 9},
                             {ItemType::SkinChair, 999}},
                            CurrencyUsePos::mail_box, showDrop);
    // The moment at which a valid skin was seen in flight above, so an icon would show now if
    // there were one.
    Wait(0.7);
    EXPECT_FALSE(IsShown("dropItem"));
    Wait(3);
    EXPECT_EQ(WriteJson(Wallet().dataModel), before);
}

TEST_F(RewardTest, WhatIsInTheAirIsPaidOnceWhenTheGameIsLeftOrEnded)
{
    ShowCounters("ShopTab");
    Claim(ItemType::Gold, 505);
    Wait(1.8);
    driver->SetBackground(true);
    // Leaving pays whatever is still flying before the record is written, so the full 505 is
    // saved.
    EXPECT_EQ(ReadRecord("CurrencyDbModel")["gold"], Json(505));

    driver->SetBackground(false);
    Wait(3);
    // The total of 505 + 95 = 600 also shows that the icons interrupted earlier did not pay again
    // after the return.
    Claim(ItemType::Gold, 95);
    // The callback has not run when the game quits, so quitting must run it, once, before saving.
    DropItemController::Instance()->DropItemToBag("coin", AudioId::GoldDrop, 3, [] { Wallet().ChangeTicket(1); });
    Quit();
    EXPECT_EQ(ReadRecord("CurrencyDbModel")["gold"], Json(600));
    EXPECT_EQ(ReadRecord("CurrencyDbModel")["ticket"], Json(1));
}

TEST_F(RewardTest, AFlightLandsOnItsTargetOnTime)
{
    bool hasLanded = false;
    DropItemController::Instance()->DropItem("coin", {200, 300, 0}, AudioId::GoldDrop, 0.3f, [&] { hasLanded = true; });
    // Stops one frame short of 1.8 s, so the landing is pinned to a single frame. The sound must
    // have played before it.
    Wait(1.8 - Drive::Driver::FrameTime);
    EXPECT_FALSE(hasLanded);
    EXPECT_THAT(audio.played, Contains("GoldDrop"));
    driver->Step();
    EXPECT_TRUE(hasLanded);

    const auto seen = Drive::Survey(driver->GetRuntime());
    // The target is given in canvas units and the survey measures in pixels, here half as many:
    // (200, 300) is seen at (100, 150).
    EXPECT_NEAR(
        glm::distance(std::ranges::find(seen, "dropItem", &Drive::SeenWidget::name)->pixels.Center(), Vec2(100, 150)),
        0, 0.1f);
}

}
