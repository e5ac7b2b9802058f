/*
 * Checks the wallet's arithmetic: hearts that return with time, endless hearts, changing caps, and
 * the counts and log events of spending. Each test changes the wallet directly and reads the
 * result from its record or from the status bar built in SetUp. BeatAt puts the wall clock at a
 * chosen second, so that recovery can be tested on both sides of a limit.
 */
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

class CurrencyTest : public GameFixture {
protected:
    void SetUp() override
    {
        Start();
        Build("<PopupStatusCtrl/>");
    }

    // Holds the wall clock at that time for a beat of the recovery loop.
    void BeatAt(UnixTime time)
    {
        // Eleven frames of 0.1 make 1.1 seconds of game time, enough for the recovery loop to come
        // round once.
        driver->MoveClock(static_cast<double>(time - driver->Now()));
        for (int frame = 0; frame < 11; ++frame)
            driver->GetRuntime().RunFrame(0.1f);
    }

    static const CurrencyDbModel& Data() { return Wallet().dataModel; }
};

}

// The interval is 900 seconds. The second loss comes 120 seconds after the first and does not
// restart it, so 780 seconds, or 13:00, remain. Taking 9 from 4 hearts stops at 0.
TEST_F(CurrencyTest, HeartsComeBackInWholeIntervalsCountedFromTheFirstLoss)
{
    EXPECT_EQ(TextOf("txtHeartRecv"), "Full");
    driver->MoveClock(5000);
    const UnixTime loss = driver->Now();
    Wallet().ChangeHeart(-1);
    BeatAt(loss + 120);
    Wallet().ChangeHeart(-9);
    EXPECT_EQ(TextOf("txtHeartRecv"), "13:00");
    EXPECT_TRUE(IsShown("btnAddHeartActive"));

    // A heart comes only when its interval has passed by a second: 3600 seconds still give 3, 3601
    // give 4. The last row stops at the cap of 5.
    for (const auto& [seconds, hearts] : {std::pair{900, 0}, {901, 1}, {3000, 3}, {3600, 3}, {3601, 4}, {99'999, 5}}) {
        BeatAt(loss + seconds);
        EXPECT_EQ(Data().heart, hearts) << seconds;
    }
}

// The two grants add up to 5400 seconds, shown as 1h30m. A loss in second 5400 still costs
// nothing; one second later it does.
TEST_F(CurrencyTest, EndlessHeartsFillTheStackAndFreezeItToTheirLastSecond)
{
    const UnixTime start = driver->Now();
    Wallet().ChangeHeart(-3);
    Wallet().ChangeHeartEndlessTime(1800);
    Wallet().ChangeHeartEndlessTime(3600);
    EXPECT_EQ(TextOf("txtHeartRecv"), "1h30m");
    EXPECT_FALSE(IsShown("txtCurHeart"));

    BeatAt(start + 5400);
    Wallet().ChangeHeart(-1);
    EXPECT_EQ(Data().heart, 5);
    BeatAt(start + 5401);
    Wallet().ChangeHeart(-1);
    EXPECT_EQ(TextOf("txtCurHeart"), "4");
}

TEST_F(CurrencyTest, ARaisedCapGivesNoHeartsAndALoweredOneTakesThemOnlyAtTheNextChange)
{
    Wallet().EnableHeartExtra(true);
    EXPECT_EQ(Data().heart, 5);
    Wallet().ChangeHeart(2);
    EXPECT_EQ(Data().heart, 7);
    Wallet().EnableHeartExtra(false);
    EXPECT_EQ(Data().heart, 5);

    // The remote cap of 3 leaves the 5 hearts alone until a change: 5 - 1 = 4 is then cut to 3. A
    // recovery time of 0 turns recovery off, so 2 stay 2.
    SetRemote({{"heart_max_stack", "3"}, {"heart_recv_time", "0"}});
    Start();
    EXPECT_EQ(Data().heart, 5);
    Wallet().ChangeHeart(-1);
    EXPECT_EQ(Data().heart, 3);
    Wallet().ChangeHeart(-1);
    BeatAt(driver->Now() + 9999);
    EXPECT_EQ(Data().heart, 2);
}

TEST_F(CurrencyTest, SpendingAndEarningAreCountedAndLogged)
{
    // Adding 1 to the largest value must stay there and not wrap to a negative balance.
    Wallet().ChangeGold(INT64_MAX, CurrencyUsePos::tool_cheat);
    Wallet().ChangeGold(1, CurrencyUsePos::tool_cheat);
    Wallet().ChangeGold(-700, CurrencyUsePos::refill_heart);
    Wallet().ChangeNumbBooster(BoosterIndex::Area, -2, CurrencyUsePos::booster_ingame);
    Wallet().ChangeNumbBoosterPre(BoosterPreIndex::X2Ticket, 3, CurrencyUsePos::coin_ingame);
    Wallet().ChangeNumbBoosterPre(BoosterPreIndex::Jump, -1, CurrencyUsePos::booster_ingame);

    EXPECT_EQ(Data().gold, INT64_MAX - 700);
    EXPECT_THAT(Data().listBooster, ElementsAre(2, 2, 0));
    EXPECT_THAT(Data().listBoosterPre, ElementsAre(4, 1, 0));
    EXPECT_THAT(Events("coin_spend"), ElementsAre(R"({"placement":"refill_heart","level":"1","value":-700})"));
    EXPECT_THAT(Events("booster_spend"), ElementsAre(R"({"name":"Area","level":"1"})"));
    EXPECT_THAT(Events("booster_pre_earn"),
                ElementsAre(R"({"name":"X2Ticket","level":"1","placement":"coin_ingame","value":3})"));
    // Three counters read as one string: 2 area boosters, 1 jump pre-booster and 0 time
    // pre-boosters used.
    EXPECT_EQ(UserProperty("btused_area") + UserProperty("bpused_jump") + UserProperty("bpused_time"), "210");
}

}
