/*
 * Buys from the shop by pointer and through its manager, and checks that the wallet, the icons and
 * the purchase counters agree. Expected amounts are worked out from the shop's own configuration,
 * so changed prices or rewards don't break the tests. Several tests then quit and start again to
 * show that a purchase was saved and is not paid out a second time.
 */
#include "Features/Shop/ShopManager.h"
#include "Gameplay/GameplayController.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

class ShopJourney : public GameFixture {
protected:
    void SetUp() override
    {
        StartAtHome();
        SkipAd();
    }

    // Waits out the countdown and closes the ad only where its button shows, so the call also
    // works when no ad came.
    void SkipAd()
    {
        Wait(4);
        if (IsShown("btnCloseAd"))
            driver->Tap("btnCloseAd");
        Wait(1);
    }

    static ShopManager& Store() { return *ShopManager::Instance(); }

    // Adds up only the gold among a pack's rewards, since other items don't change the gold
    // balance. The pack must be in the configuration, because the result of the lookup is used
    // unchecked.
    static int64_t GoldOf(PackSku sku)
    {
        int64_t gold = 0;
        for (const RewardItemDbModel& item : Store().configModel.GetPackConfig(sku)->listRewardItem)
            gold += item.type == ItemType::Gold ? item.value : 0;
        return gold;
    }

    // ChangeHeart takes a difference, not a total: going from 5 hearts to 3 passes -2.
    static void SetHearts(int32_t hearts) { Wallet().ChangeHeart(hearts - Wallet().dataModel.heart); }
};

}

TEST_F(ShopJourney, RemovingTheAdsTakesTheBannerAwayAndStaysAfterARestart)
{
    EXPECT_TRUE(IsShown("bannerView"));
    const int64_t gold = Wallet().dataModel.gold;
    driver->Tap("iconRemoveADsPack");
    Wait(0.6);
    driver->Tap("btnBuy");
    Wait(3);
    driver->Tap("btnContinue");
    Wait(1);
    EXPECT_FALSE(IsShown("bannerView"));
    EXPECT_FALSE(IsShown("iconRemoveADsPack"));
    EXPECT_EQ(Wallet().dataModel.gold, gold + GoldOf(PackSku::noadspack));

    // Without the restart only the state in memory would be tested. The gold must also be
    // unchanged afterwards, so the pack is not paid again on loading.
    Quit();
    Start();
    Wait(2);
    EXPECT_TRUE(Store().dataModel.removeAd);
    EXPECT_FALSE(IsShown("bannerView"));
    EXPECT_EQ(Wallet().dataModel.gold, gold + GoldOf(PackSku::noadspack));
}

// A popup whose packs have all been taken as often as they may be would open empty, so its button goes.
TEST_F(ShopJourney, AnOfferWhosePacksAreAllTakenLeavesTheMapTab)
{
    ASSERT_TRUE(IsShown("iconVipPack"));
    driver->Tap("iconVipPack");
    Wait(0.6);
    driver->Tap("btnBuy");
    Wait(3);
    EXPECT_FALSE(IsShown("iconVipPack"));

    // The mini packs stand in for the starter pack, which a new player is offered first.
    Store().BuyShopPack(Store().configModel.GetPackConfig(PackSku::starterpack3)->index);
    ASSERT_TRUE(IsShown("iconMiniPack"));
    for (const PackSku sku : {PackSku::minibundle3, PackSku::mediumbundle3}) {
        const ShopPackCfModel& pack = *Store().configModel.GetPackConfig(sku);
        // The icon has to be there before each purchase, the last one included. With a limit of 2
        // it is checked before the first and the second, and may go only when both packs are used
        // up.
        for (int32_t taking = 0; taking < pack.limit; ++taking) {
            EXPECT_TRUE(IsShown("iconMiniPack"));
            Store().BuyShopPack(pack.index);
        }
    }
    EXPECT_FALSE(IsShown("iconMiniPack"));
}

// The level's own offer pauses the level, and once ads are gone it shows nothing, in this level and the next.
TEST_F(ShopJourney, TheLevelsNoAdsButtonOffersThePackAndGoesOnceAdsAreRemoved)
{
    // The map shows one of two play buttons depending on the level's difficulty, so the test takes
    // whichever is there.
    driver->Tap(IsShown("btnLevelNormal") ? "btnLevelNormal" : "btnLevelHard");
    Wait(0.6);
    // The start popup doesn't have to appear; without it the level is already starting and there
    // is nothing to tap.
    if (Popups() == std::vector<std::string>{"PopupLevelStartCtrl"})
        driver->Tap("btnPlay");
    Wait(3);
    ASSERT_TRUE(IsShown("btnNoAds"));

    driver->Tap("btnNoAds");
    Wait(0.6);
    EXPECT_EQ(Popups(), std::vector<std::string>{"PopupBuyRemoveADsPackCtrl"});
    driver->Tap("btnBuy");
    Wait(3);
    driver->Tap("btnContinue");
    Wait(1);
    EXPECT_TRUE(Store().dataModel.removeAd);
    EXPECT_FALSE(IsShown("btnNoAds"));

    // A new level sets up its screen again, so the button is checked there a second time.
    FinishLevelAndClaim();
    driver->Tap(IsShown("btnLevelNormal") ? "btnLevelNormal" : "btnLevelHard");
    Wait(0.6);
    if (Popups() == std::vector<std::string>{"PopupLevelStartCtrl"})
        driver->Tap("btnPlay");
    Wait(3);
    EXPECT_TRUE(GameplayController::Instance()->GameplayRunning());
    EXPECT_FALSE(IsShown("btnNoAds"));
}

TEST_F(ShopJourney, PacksFromTheMapTheShopTabAndTheGoldShopPayExactlyAndCountAfterARestart)
{
    const int64_t gold = Wallet().dataModel.gold;
    driver->Tap("iconVipPack");
    Wait(0.6);
    driver->Tap("btnBuy");
    Wait(3);
    EXPECT_THAT(Popups(), IsEmpty());

    driver->Tap("btnTabShop");
    Wait(1);
    driver->Tap("btnAddGold");
    Wait(1);
    const GoldPackCfModel& first = Store().configModel.listGoldPack[0];
    Store().BuyGoldPack(0);
    Wait(3);
    // The wallet must have grown by the VIP pack's gold plus the gold pack's reward and its
    // first-purchase bonus, and nothing else.
    const int64_t expected = gold + GoldOf(PackSku::vipbundle3) + first.reward + first.bonus;
    EXPECT_EQ(Wallet().dataModel.gold, expected);

    Quit();
    Start();
    const ShopPackCfModel& vip = *Store().configModel.GetPackConfig(PackSku::vipbundle3);
    EXPECT_EQ(Store().dataModel.listShopPackStatus[vip.index], 1);
    EXPECT_EQ(Store().dataModel.listGoldPackStatus[0], 1);
    EXPECT_EQ(Wallet().dataModel.gold, expected);
    EXPECT_FALSE(Store().IsPackOnOffer(vip)) << "the VIP pack is taken once";
}

TEST_F(ShopJourney, HeartsComeBackForAnAdForGoldAndWithTheHeartPack)
{
    // Brings the balance to exactly 1000 whatever the player had, so the price of the refill can
    // be read off afterwards.
    Wallet().ChangeGold(1000 - Wallet().dataModel.gold, CurrencyUsePos::tool_cheat);
    SetHearts(3);
    const int32_t cap = Wallet().GetHeartMaxStack();

    driver->Tap("btnAddHeart");
    Wait(0.6);
    driver->Tap("btnAd");
    SkipAd();
    Wait(1);
    EXPECT_EQ(Wallet().dataModel.heart, 4);
    // The popup is still open after the ad's single heart; the refill for gold goes up to the cap
    // and closes it.
    driver->Tap("btnGold");
    Wait(2);
    EXPECT_EQ(Wallet().dataModel.heart, cap);
    EXPECT_EQ(Wallet().dataModel.gold, 1000 - Wallet().configModel.heartRefillPrice);
    EXPECT_THAT(Popups(), IsEmpty());

    SetHearts(0);
    driver->Tap("btnAddHeart");
    Wait(0.6);
    driver->Tap("btnBuy");
    Wait(3);
    EXPECT_EQ(Wallet().dataModel.heart, cap);
    EXPECT_THAT(Popups(), IsEmpty());

    // Read after the heart pack, so the comparison after the restart includes whatever the pack
    // changed.
    const int64_t gold = Wallet().dataModel.gold;
    Quit();
    Start();
    EXPECT_EQ(Wallet().dataModel.gold, gold);
    EXPECT_EQ(Wallet().dataModel.heart, cap);
}

}
