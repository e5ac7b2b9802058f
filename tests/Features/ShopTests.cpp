/*
 * Checks the rules by which packs are taken, on the manager alone and without opening a popup. The
 * fixture swaps the shipped catalogue for a small one and fits the saved lists to it; the tests
 * then buy, move the clock or overwrite those lists.
 */
#include "Features/Shop/ShopManager.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

class ShopTest : public GameFixture {
protected:
    void SetUp() override
    {
        Start();
        // The shop pack has index 4 though it is the only entry, so it must be found by its index
        // and not by its place.
        Store().configModel = {
            .listShopPack = {{.index = 4, .sku = PackSku::starterpack3, .limit = 1, .existTime = 100}},
            .listGoldPack = {{.sku = PackSku::goldpack0, .bonus = 500, .reward = 1000}},
            .listSpecialPack = {{.index = 0, .sku = PackSku::SpecialPackFree},
                                {.index = 1, .sku = PackSku::specialpack0}},
        };
        // Has to follow the new catalogue: a pack without a slot in the saved list cannot be
        // taken.
        Store().RepairData();
    }

    static ShopManager& Store() { return *ShopManager::Instance(); }
};

}

TEST_F(ShopTest, PacksAreTakenUpToTheirLimitAndABonusComesOnce)
{
    EXPECT_TRUE(Store().StaterPackIsExisted());
    EXPECT_TRUE(Store().BuyShopPack(4));
    EXPECT_FALSE(Store().BuyShopPack(4));
    EXPECT_FALSE(Store().StaterPackIsExisted());

    // The first purchase pays 1000 and the bonus of 500, the second 1000 alone, together 2500.
    EXPECT_TRUE(Store().BuyGoldPack(0));
    EXPECT_TRUE(Store().BuyGoldPack(0));
    EXPECT_EQ(Wallet().dataModel.gold, 2500);
}

// A pack that is not in the catalogue, or a saved list that has no slot for it, grants nothing and counts nothing.
TEST_F(ShopTest, AGoldPackThatIsNotThereIsNotTaken)
{
    const int64_t gold = Wallet().dataModel.gold;
    // The neighbours on both sides of 0, the only valid index.
    for (const int32_t index : {-1, 1})
        EXPECT_FALSE(Store().BuyGoldPack(index)) << index;
    Store().dataModel.listGoldPackStatus.clear();
    EXPECT_FALSE(Store().BuyGoldPack(0));
    Wait(1.5);
    EXPECT_EQ(Wallet().dataModel.gold, gold);
    EXPECT_TRUE(Store().dataModel.listGoldPackStatus.empty());
}

TEST_F(ShopTest, TheSpecialCycleStartsOverOnlyWhileThePlayerLooks)
{
    EXPECT_TRUE(Store().BuySpecialPack(0));
    EXPECT_FALSE(Store().BuySpecialPack(0));
    driver->MoveClock(ShopManager::SpecialPackCycle);
    Wait(2);
    EXPECT_FALSE(Store().notifySpecialPack);

    // Stands in for the open special shop. Until it is set the cycle may run out without starting
    // over.
    const Tracked popup;
    Store().specialShop = popup;
    Wait(1.1);
    EXPECT_TRUE(Store().notifySpecialPack);
    EXPECT_NEAR(Store().dataModel.specialPackStartTime, driver->Now(), 2);
}

// A saved list from a larger catalogue keeps its extra slots; they name no pack, so nothing is left to take.
TEST_F(ShopTest, OnlyConfiguredSpecialPacksCountAsUntaken)
{
    Store().dataModel.listSpecialPackStatus = {true, true, false};
    EXPECT_FALSE(Store().HasSpecialPackNotDone());
    Store().dataModel.listSpecialPackStatus = {true, false, true};
    EXPECT_TRUE(Store().HasSpecialPackNotDone());
}

}
