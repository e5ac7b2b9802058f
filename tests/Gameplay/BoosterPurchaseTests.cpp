/*
 * Buys boosters through the two offer popups, for gold or by watching an ad, and checks the
 * wallet, the labels and which popups are open. Each test starts at home with no gold. Prices and
 * limits go into the live config before an offer opens; then buttons are tapped by name, with
 * waits for popups to come and go. Rewards pass through the drop item controller, so the tests
 * call PayAll before they read what was gained.
 */
#include "GameUI/DropItemController.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/Popup/BoosterPreChoice.h"
#include "Gameplay/Popup/PopupBuyBoosterCtrl.h"
#include "Gameplay/Popup/PopupBuyBoosterPreCtrl.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

class BoosterPurchaseTest : public GameFixture {
protected:
    // Past the splash, which sets the level screen up.
    void SetUp() override
    {
        StartAtHome();
        Wait(2);
        // ChangeGold takes a difference, so minus the whole balance leaves none. A test that needs
        // gold calls SetGold itself.
        Wallet().ChangeGold(-Wallet().dataModel.gold, CurrencyUsePos::tool_cheat);
    }

    // A reference to the config the game itself reads, so a value assigned here counts for offers
    // opened afterwards.
    static GameplayCfModel& Config() { return Progress().configModel; }

    // Turns a wanted balance into the difference that ChangeGold expects: from 2099, SetGold(2100)
    // adds 1.
    void SetGold(int64_t gold) { Wallet().ChangeGold(gold - Wallet().dataModel.gold, CurrencyUsePos::tool_cheat); }

    void OpenBooster(BoosterIndex index)
    {
        OpenPopup<PopupBuyBoosterCtrl>(index);
        Wait(0.3);
    }

    // Runs an ad from tap to reward: 3.1 seconds until its close button is tapped, half a second
    // for it to go, then PayAll, so that the caller can read the wallet at once.
    void WatchAd(std::string_view button)
    {
        driver->Tap(button);
        Wait(3.1);
        driver->Tap("btnCloseAd");
        Wait(0.5);
        DropItemController::Instance()->PayAll();
    }
};

}

TEST_F(BoosterPurchaseTest, ThreeBoostersCostThreePricesAndWithoutTheGoldNothingIsTaken)
{
    // Three at 700 make 2100, so the 2099 set below is one short.
    Config().boosterJumpPrice = 700;
    // Despite its name the call is given a change: minus the stock empties it.
    Wallet().SetNumbBooster(BoosterIndex::Jump, -Wallet().GetNumbBooster(BoosterIndex::Jump));
    SetGold(2099);
    OpenBooster(BoosterIndex::Jump);
    EXPECT_EQ(TextOf("txtGoldPrice"), "2100");
    EXPECT_EQ(TextOf("txtNumbBooster"), "+3");
    EXPECT_FALSE(IsShown("btnGoldActive"));
    const int32_t stock = Wallet().GetNumbBooster(BoosterIndex::Jump);

    // The button still takes taps while its active look is hidden; the tap leads to the gold shop
    // instead of buying.
    driver->Tap("btnGold");
    Wait(0.5);
    EXPECT_EQ(Wallet().dataModel.gold, 2099);
    EXPECT_THAT(Popups(), ElementsAre("PopupShopGoldCtrl")) << "short of gold, the player goes to the gold shop";
    driver->Tap("btnClose");
    Wait(0.5);
    EXPECT_THAT(Popups(), ElementsAre("PopupBuyBoosterCtrl")) << "and comes back to the offer";

    // One more gold while the offer stays open: the button has to change without the popup being
    // opened again.
    SetGold(2100);
    EXPECT_TRUE(IsShown("btnGoldActive")) << "the gold listener follows the balance";
    driver->Tap("btnGold");
    Wait(0.5);
    DropItemController::Instance()->PayAll();
    EXPECT_EQ(Wallet().dataModel.gold, 0);
    EXPECT_EQ(Wallet().GetNumbBooster(BoosterIndex::Jump), stock + 3);
    EXPECT_THAT(Events("coin_spend"), Contains(HasSubstr(R"("placement":"booster_jump")")));
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(BoosterPurchaseTest, AnyBoosterAdRestsTheAreaAdWhateverItsCounts)
{
    Config().adsCappingBoosterArea = 300;
    // An ad for the Time booster must start the cooldown of the Area booster too.
    OpenBooster(BoosterIndex::Time);
    WatchAd("btnADs");
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_NEAR(Progress().dataModel.boosterAreaADsCappingTime, driver->Now(), 1);

    OpenBooster(BoosterIndex::Area);
    EXPECT_FALSE(IsShown("btnADsActive"));
    // Of the 300 seconds about one has passed by now. Leaving out the last digit accepts 4m50 to
    // 4m59, so the exact wait does not matter.
    EXPECT_THAT(TextOf("txtADsCapping"), HasSubstr("4m5"));
    driver->Tap("btnADs");
    Wait(0.5);
    EXPECT_FALSE(IsShown("HouseAdFullScreen")) << "a resting ad button asks for no ad";

    // The clock jumps past the end of the cooldown with the popup open; the wait gives its
    // countdown time to notice.
    driver->MoveClock(300);
    Wait(1.1);
    EXPECT_TRUE(IsShown("btnADsActive"));
    EXPECT_FALSE(IsShown("objADsCapping"));
}

TEST_F(BoosterPurchaseTest, TheLevelsAndTheDaysAdLimitsEachHideTheAdButton)
{
    Config().adsCappingBoosterArea = 0;
    struct Case {
        int32_t perLevel, perDay, inLevel, today;
        bool shows;
    };
    // A limit of -1 is no limit, and a limit is reached when the count equals it: 2 of 3 in the
    // level still shows the button, 3 of 3 hides it, and so do 5 of 5 today.
    const Case cases[] = {{3, -1, 2, 9, true}, {3, -1, 3, 9, false}, {-1, 5, 40, 4, true}, {-1, 5, 0, 5, false}};
    for (const Case& c : cases) {
        Config().adsLimitBoosterJump = c.perLevel;
        Config().adsLimitBoosterJump1Day = c.perDay;
        Progress().SetADsBoosterUsed(BoosterIndex::Jump, c.today);
        GameplayController& level = *GameplayController::Instance();
        // The count carries over between cases, so the loop only tops it up: 2, 3, then 40. The
        // last case finds it at 40 already, which changes nothing as its level limit is off.
        while (level.GetNumbBoosterUseADs(BoosterIndex::Jump) < c.inLevel)
            level.ChangeNumbBoosterUseADs(BoosterIndex::Jump, 0);
        OpenBooster(BoosterIndex::Jump);
        EXPECT_EQ(IsShown("btnADs"), c.shows) << c.perLevel << " " << c.perDay << " " << c.inLevel << " " << c.today;
        // The next case needs a newly opened offer that reads the new limits.
        PopupController::Instance()->CloseAll();
        Wait(0.3);
    }
}

TEST_F(BoosterPurchaseTest, APreBoosterOfThreeHasItsDiscountAndTheAdTellsWhatIsLeftToday)
{
    Config().boosterPreTimePrice = 300;
    // The discount comes off the sum and not off each piece: 3 * 300 - 100 = 800.
    Config().boosterPreX3Discount = 100;
    struct Case {
        int32_t limit, used;
        std::string label;
        bool showsAd;
    };
    // The label tells what is left, limit less used: 2 - 1 gives "Free (1)". Without a limit there
    // is no number, and with nothing left the ad button goes.
    const Case cases[] = {{-1, 7, "Free", true}, {2, 1, "Free (1)", true}, {2, 2, "", false}};
    for (const Case& c : cases) {
        Config().adsLimitBoosterPreTime = c.limit;
        Progress().SetADsBoosterPreUsed(BoosterPreIndex::Time, c.used);
        OpenPopup<PopupBuyBoosterPreCtrl>(BoosterPreIndex::Time);
        Wait(0.3);
        EXPECT_EQ(TextOf("txtGoldPriceX1"), "300");
        EXPECT_EQ(IsShown("btnADs"), c.showsAd);
        EXPECT_EQ(IsShown("btnGoldX3"), !c.showsAd) << "the offer of three takes the ad's place";
        if (c.showsAd)
            EXPECT_EQ(TextOf("txtADsLimit"), c.label);
        else
            EXPECT_EQ(TextOf("txtGoldPriceX3"), "800");
        PopupController::Instance()->CloseAll();
        Wait(0.3);
    }
}

TEST_F(BoosterPurchaseTest, ABoughtPreBoosterIsPickedAndHandsBackToItsOpener)
{
    Config().boosterPreJumpPrice = 750;
    // A limit of 0 allows no ad at all, which brings up the offer of three that is tapped below.
    Config().adsLimitBoosterPreJump = 0;
    SetGold(2500);
    // Unpicked first, so that the check after the purchase shows that buying picks it.
    SetBoosterPrePicked(BoosterPreIndex::Jump, false);
    const int32_t stock = Wallet().GetNumbBoosterPre(BoosterPreIndex::Jump);
    int handedBack = 0;
    OpenPopup<PopupBuyBoosterPreCtrl>(BoosterPreIndex::Jump, [&] { ++handedBack; });
    Wait(0.3);
    driver->Tap("btnGoldX3");
    Wait(0.5);
    DropItemController::Instance()->PayAll();
    EXPECT_EQ(Wallet().dataModel.gold, 2500 - 3 * 750);
    EXPECT_EQ(Wallet().GetNumbBoosterPre(BoosterPreIndex::Jump), stock + 3);
    EXPECT_TRUE(IsBoosterPrePicked(BoosterPreIndex::Jump));
    EXPECT_EQ(handedBack, 1);

    // Without a limit the ad button is back. The ad gives one more, so the stock ends at 3 + 1
    // above the start.
    Config().adsLimitBoosterPreJump = -1;
    SetBoosterPrePicked(BoosterPreIndex::Jump, false);
    OpenPopup<PopupBuyBoosterPreCtrl>(BoosterPreIndex::Jump, [&] { ++handedBack; });
    Wait(0.3);
    WatchAd("btnADs");
    EXPECT_EQ(Wallet().GetNumbBoosterPre(BoosterPreIndex::Jump), stock + 4);
    EXPECT_TRUE(IsBoosterPrePicked(BoosterPreIndex::Jump));
    // Only the ad counts towards the day's limit; the three bought with gold do not.
    EXPECT_EQ(Progress().GetADsBoosterPreUsed(BoosterPreIndex::Jump), 1);
    EXPECT_EQ(handedBack, 2);
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(BoosterPurchaseTest, ShortOfGoldAtHomeThePlayerGoesToTheShopAndInALevelStays)
{
    int handedBack = 0;
    OpenPopup<PopupBuyBoosterPreCtrl>(BoosterPreIndex::X2Ticket, [&] { ++handedBack; });
    Wait(0.3);
    driver->Tap("btnGoldX1");
    Wait(1);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_TRUE(IsShown("tabShop"));
    EXPECT_EQ(handedBack, 0) << "going for gold does not hand back";

    // With the level screen on, the same tap opens the gold shop over the level instead of going
    // to the shop tab at home.
    GameUIGameplayCtrl::Instance()->SetActive(true);
    // The stock has to be empty, as it decides what closing the gold shop does.
    Wallet().SetNumbBoosterPre(BoosterPreIndex::X2Ticket, -Wallet().GetNumbBoosterPre(BoosterPreIndex::X2Ticket));
    OpenPopup<PopupBuyBoosterPreCtrl>(BoosterPreIndex::X2Ticket, [&] { ++handedBack; });
    Wait(0.3);
    driver->Tap("btnGoldX1");
    Wait(1);
    EXPECT_THAT(Popups(), ElementsAre("PopupShopGoldCtrl"));
    EXPECT_EQ(Wallet().dataModel.gold, 0);

    // The gold shop's close action outlives the offer: still out of stock, the offer comes back with the same
    // callback; with the pre-booster come by meanwhile, it is picked and the opener gets control back.
    driver->Tap("btnClose");
    Wait(1);
    EXPECT_THAT(Popups(), ElementsAre("PopupBuyBoosterPreCtrl"));
    driver->Tap("btnGoldX1");
    Wait(1);
    EXPECT_THAT(Popups(), ElementsAre("PopupShopGoldCtrl"));
    // The pre-booster arrives while the shop is open, so closing it now takes the other way: no
    // offer, and one call of the callback that was handed on from the first offer.
    Wallet().SetNumbBoosterPre(BoosterPreIndex::X2Ticket, 1);
    driver->Tap("btnClose");
    Wait(1);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(handedBack, 1);
}

}
