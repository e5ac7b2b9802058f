/*
 * Plays through the shop screens as a player would: a test starts at home, sets up the wallet or
 * the clock, opens a popup or the shop tab, taps buttons by name and then reads the wallet, the
 * saved pack lists and the open popups. Ads, rewards and popup changes take game time, so a Wait
 * stands between such a step and the check of its outcome. The fixture shares the wallet setup and
 * a counter that shows how often the buy-heart popup's callback ran.
 */
#include "Drive/Survey.h"
#include "Features/Shop/PopupBuyHeartCtrl.h"
#include "Features/Shop/PopupBuyStarterPackCtrl.h"
#include "Features/Shop/PopupShopGoldCtrl.h"
#include "Features/Shop/PopupShopSpecialCtrl.h"
#include "Features/Shop/ShopManager.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/HomeUI/GameUIHomeCtrl.h"
#include "GameUI/HomeUI/GameUITabShopCtrl.h"
#include "GameUI/PopupController.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

class ShopScreenTest : public GameFixture {
protected:
    void SetUp() override { StartAtHome(); }

    static ShopManager& Store() { return *ShopManager::Instance(); }

    // Writes the fields directly, so both change callbacks have to be invoked by hand before
    // anything that listens to the wallet hears of the new amounts.
    static void SetWallet(int64_t gold, int32_t hearts)
    {
        Wallet().dataModel.gold = gold;
        Wallet().dataModel.heart = hearts;
        Wallet().dataModel.heartRecoveryTime = Now();
        Wallet().InvokeCallbackChangeGold();
        Wallet().InvokeCallbackChangeHeart();
    }

    // The buy-heart popup, opened and settled, with a callback that counts its runs.
    PopupBuyHeartCtrl& OpenHeartPopup()
    {
        PopupBuyHeartCtrl* popup = OpenPopup<PopupBuyHeartCtrl>([this] { ++closeRuns; });
        Wait(0.6);
        return *popup;
    }

    int closeRuns = 0;
};

}

// What every shop screen asks before it shows or grants a pack.
TEST_F(ShopScreenTest, APackIsOnOfferBelowItsLimitInItsAdStateAndWithinItsTime)
{
    // Made by hand and not taken from the catalogue; its index alone ties it to the saved list, at
    // slot 0.
    ShopPackCfModel pack{.index = 0, .limit = 1, .existTime = 100};
    EXPECT_TRUE(Store().IsPackOnOffer(pack));
    driver->MoveClock(101);
    EXPECT_FALSE(Store().IsPackOnOffer(pack)) << "a timed pack goes with its time, countdown or not";

    // No lifetime from here on. The clock already stands past 100, so otherwise time would refuse
    // the pack and hide what the limit does: one taken of one allowed.
    pack.existTime = -1;
    Store().dataModel.listShopPackStatus[0] = 1;
    EXPECT_FALSE(Store().IsPackOnOffer(pack));
    // A limit of 0 means no limit, so the one already taken does not count against it.
    pack.limit = 0;
    EXPECT_TRUE(Store().IsPackOnOffer(pack));

    // With neither limit nor lifetime left to refuse the pack, the ad flags alone decide. An ad
    // pack is on offer only while its adShow agrees with whether ads are still shown.
    pack.adPack = pack.adShow = true;
    Store().UnlockRemoveADs();
    EXPECT_FALSE(Store().IsPackOnOffer(pack));
    pack.adShow = false;
    EXPECT_TRUE(Store().IsPackOnOffer(pack));
}

TEST_F(ShopScreenTest, APackAtItsLimitCannotBeTakenFromTheTabAndItsCellGoes)
{
    if (IsShown("btnCloseAd"))
        driver->Tap("btnCloseAd");
    Wait(1);
    driver->Tap("btnTabShop");
    Wait(1);
    const ShopPackCfModel& vip = *Store().configModel.GetPackConfig(PackSku::vipbundle3);
    // The refusal of the second purchase below rests on this limit, so a catalogue with another
    // one stops the test here.
    ASSERT_EQ(vip.limit, 1);
    const int64_t before = Wallet().dataModel.gold;

    ShopPackUICtrl* cell = nullptr;
    GameUITabShopCtrl::Instance()->GetObject().ForEach<ShopPackUICtrl>([&](ShopPackUICtrl& each) {
        if (each.sku == PackSku::vipbundle3)
            cell = &each;
    });
    ASSERT_TRUE(cell);
    ASSERT_TRUE(GameUITabShopCtrl::Instance()->IsActive());
    EXPECT_TRUE(cell->BuyPackageWithCallback({}));
    Wait(3);
    EXPECT_FALSE(cell->GetObject().IsActiveSelf());
    // Calls the cell directly though it is hidden by now, so the refusal does not depend on the
    // player having nothing to tap.
    EXPECT_FALSE(cell->BuyPackageWithCallback({}));
    Wait(3);
    // Measured after both attempts: a second grant would show as twice the reward.
    EXPECT_EQ(Wallet().dataModel.gold, before + vip.listRewardItem[0].value);
    EXPECT_EQ(Store().dataModel.listShopPackStatus[vip.index], 1);
}

TEST_F(ShopScreenTest, ARefillForGoldFillsTheStackAndClosesOnceWhenRecoveryAddsAHeartMeanwhile)
{
    // The refill costs 700, so 800 leaves 100, and that is paid at the tap, before the hearts
    // arrive.
    SetWallet(800, 2);
    OpenHeartPopup();
    driver->Tap("btnGold");
    EXPECT_EQ(Wallet().dataModel.gold, 100);
    // Recovery lifts the stack from 2 to 3 while the refill is under way. Adding the three hearts
    // that were missing at the press would now end at 6, so the refill has to fill up to 5
    // instead.
    Wallet().ChangeHeart(1);
    Wait(3);
    EXPECT_EQ(Wallet().dataModel.heart, 5);
    EXPECT_EQ(closeRuns, 1);
    EXPECT_THAT(Popups(), Not(Contains("PopupBuyHeartCtrl")));
}

TEST_F(ShopScreenTest, GoldIsJudgedAtThePressAgainstTheShownPrice)
{
    // Exactly the price of 700 at the time the popup opens.
    SetWallet(700, 0);
    OpenHeartPopup();
    // Two changes behind the open popup: the gold falls to 699, and the configured price falls to
    // 100. By the new price 699 would do, but the popup still shows 700, and that is what the
    // press is held to.
    Wallet().ChangeGold(-1, CurrencyUsePos::tool_cheat);
    Wallet().configModel.heartRefillPrice = 100;
    driver->Tap("btnGold");
    Wait(1);
    EXPECT_EQ(Wallet().dataModel.gold, 699) << "nothing is paid";
    EXPECT_EQ(Wallet().dataModel.heart, 0);
    EXPECT_TRUE(GameUITabShopCtrl::Instance()->IsActive()) << "at home the shop tab sells gold";
    // Being sent to the shop is not a close, so the callback does not run even though the popup is
    // gone.
    EXPECT_EQ(closeRuns, 0);
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(ShopScreenTest, InALevelTheGoldShopStandsBetweenAndTheHeartsOfferComesBackWithItsCallback)
{
    Wait(3);
    SetWallet(100, 0);
    // Which screen is active decides where a lack of gold leads. With the gameplay screen up and
    // home hidden it is the gold popup, not the shop tab.
    GameUIGameplayCtrl::Instance()->SetActive(true);
    GameUIHomeCtrl::Instance()->SetActive(false);
    OpenHeartPopup();
    EXPECT_THAT(Popups(), ElementsAre("PopupBuyHeartCtrl"));
    EXPECT_FALSE(GameUIHomeCtrl::Instance()->IsActive());
    driver->Tap("btnGold");
    Wait(0.6);
    EXPECT_THAT(Popups(), ElementsAre("PopupShopGoldCtrl"));
    // The callback is held back while the gold shop takes the popup's place; running it here would
    // tell the caller that the offer was over.
    EXPECT_EQ(closeRuns, 0);
    driver->Tap("btnClose");
    Wait(0.6);
    EXPECT_THAT(Popups(), ElementsAre("PopupBuyHeartCtrl"));
    driver->Tap("btnClose");
    Wait(0.6);
    EXPECT_EQ(closeRuns, 1) << "the first popup's callback, carried over";
    EXPECT_EQ(Wallet().dataModel.gold, 100);
}

TEST_F(ShopScreenTest, AnAdGivesOneHeartAndThePopupStaysUntilTheStackIsFull)
{
    // Three hearts and one from the ad make four, one short of the full five, so the popup has a
    // reason to stay.
    SetWallet(0, 3);
    OpenHeartPopup();
    driver->Tap("btnAd");
    Wait(6);
    if (IsShown("btnCloseAd"))
        driver->Tap("btnCloseAd");
    Wait(2);
    EXPECT_EQ(Wallet().dataModel.heart, 4);
    EXPECT_THAT(Popups(), Contains("PopupBuyHeartCtrl"));
    EXPECT_EQ(closeRuns, 0);
}

TEST_F(ShopScreenTest, TheGoldShopRunsItsCloseActionOnceBeforeItGoes)
{
    int runs = 0;
    OpenPopup<PopupShopGoldCtrl>([&runs] { ++runs; });
    Wait(0.6);
    driver->Tap("btnClose");
    // No Wait between the taps: the second comes before the popup has had time to go, and must not
    // run the action again.
    driver->Tap("btnClose");
    Wait(1);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(PopupShopGoldCtrl::Instance());
}

// Only the first pack not yet taken acts; taking it moves the highlight down, and the last leaves none lit.
TEST_F(ShopScreenTest, SpecialPacksAreTakenStrictlyFromTheTop)
{
    OpenPopup<PopupShopSpecialCtrl>(false);
    Wait(1);
    std::vector<SpecialPackUICtrl*> cells;
    PopupShopSpecialCtrl::Instance()->GetObject().ForEach<SpecialPackUICtrl>(
        [&cells](SpecialPackUICtrl& cell) { cells.push_back(&cell); });
    // The indexes below take the cells to be visited in list order, so cells[0] is the topmost
    // pack.
    ASSERT_EQ(cells.size(), Store().configModel.listSpecialPack.size());
    EXPECT_TRUE(Store().notifySpecialPack);

    // The first pack is still untaken, so pressing the third must record nothing.
    cells[2]->BuyFreePackage();
    EXPECT_THAT(Store().dataModel.listSpecialPackStatus, Not(Contains(true)));
    cells[0]->BuyFreePackage();
    EXPECT_TRUE(cells[1]->IsHighlighted());
    EXPECT_TRUE(Store().notifySpecialPack) << "the ad pack is next";

    cells[1]->BuyADPackage();
    Wait(4);
    if (IsShown("btnCloseAd"))
        driver->Tap("btnCloseAd");
    Wait(1);
    EXPECT_TRUE(Store().dataModel.listSpecialPackStatus[1]) << "granted as the ad's reward arrives";
    EXPECT_FALSE(Store().notifySpecialPack) << "plain packs remain";
    // The order matters: a cell acts only when all above it are taken, so each call opens the way
    // for the next.
    for (size_t i = 2; i < cells.size(); ++i)
        cells[i]->BuyFreePackage();
    EXPECT_FALSE(Store().HasSpecialPackNotDone());
    EXPECT_TRUE(std::ranges::none_of(cells, &SpecialPackUICtrl::IsHighlighted));
}

TEST_F(ShopScreenTest, TheStarterPackHasItsLastChanceOnceItsTimeIsOut)
{
    const ShopPackCfModel& starter = *Store().configModel.GetPackConfig(PackSku::starterpack3);
    // Jumps past the lifetime; the short wait then lets the game run on the new time before it is
    // asked.
    driver->MoveClock(starter.existTime + 10);
    Wait(1.1);
    EXPECT_FALSE(Store().StaterPackIsExisted());
    OpenPopup<PopupBuyStarterPackCtrl>(false);
    Wait(0.6);
    EXPECT_THAT(TextOf("txtTimeLeft"), HasSubstr("Last chance"));
    const int64_t gold = Wallet().dataModel.gold;
    // The pack no longer counts as existing, yet the open popup still sells it, with its reward
    // and its count in the saved list.
    driver->Tap("btnBuy");
    Wait(3);
    EXPECT_EQ(Wallet().dataModel.gold, gold + starter.listRewardItem[0].value);
    EXPECT_EQ(Store().dataModel.listShopPackStatus[starter.index], 1);
}

// The special shop is as tall as the window lets it be, so a tall one shows every pack whole, and each pack's rewards,
// four at most, stand within its card and clear of its button.
TEST_F(ShopScreenTest, TheSpecialShopGrowsWithTheWindowAndEveryPackFitsBesideItsButton)
{
    // Proportion matters, not height in pixels: 768x1024 is taller than 540x960 but wider for its
    // height, and neither has to show every pack. Only 540x1200 does.
    for (const auto& [size, showsAll] :
         {std::pair(PixelSize{540, 960}, false), {{540, 1200}, true}, {{768, 1024}, false}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        settings.options.size = size;
        StartAtHome();
        OpenPopup<PopupShopSpecialCtrl>(false);
        Wait(1);
        std::vector<Rect> cards;
        std::vector<std::vector<Rect>> rewards;
        std::vector<Rect> buttons;
        // Grouping relies on the survey's order: a pack's card comes before its own rewards and
        // button, so a reward belongs to the last card seen.
        for (const Drive::SeenWidget& seen : Drive::Survey(driver->GetRuntime())) {
            if (seen.name == "packUI") {
                cards.push_back(seen.pixels);
                rewards.emplace_back();
            } else if (!cards.empty() && seen.name == "rwItem") {
                rewards.back().push_back(seen.pixels);
            } else if (!cards.empty() && seen.name.starts_with("btn") && seen.name != "btnClose" && seen.isTappable) {
                buttons.push_back(seen.pixels);
            }
        }
        ASSERT_FALSE(cards.empty());
        if (showsAll) {
            EXPECT_EQ(cards.size(), Store().configModel.listSpecialPack.size());
            // A card cut off by the list is seen shorter than the first one; one pixel is left for
            // rounding.
            for (const Rect& card : cards)
                EXPECT_NEAR(card.Size().y, cards.front().Size().y, 1) << "a pack is cut off by the list's end";
        }
        // Buttons are paired with cards by position, so the counts must agree before buttons[i] is
        // read.
        ASSERT_EQ(buttons.size(), cards.size());
        for (size_t i = 0; i < cards.size(); ++i) {
            ASSERT_FALSE(rewards[i].empty());
            for (const Rect& reward : rewards[i]) {
                EXPECT_GE(reward.min.x, cards[i].min.x) << "pack " << i;
                EXPECT_LE(reward.max.x, buttons[i].min.x) << "pack " << i;
            }
        }
    }
}

}
