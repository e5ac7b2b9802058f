/*
 * Plays the treats popup through its buttons, with a clock that the tests move by hand. The free
 * treat comes back after an hour, while the ladder of ads starts again with a new day. The outcome
 * is read from the screen, the managers and the saved records, so a claim has to agree in all
 * three.
 */
#include "Engine/UI/Slider.h"
#include "Features/AfkReward/AfkRewardManager.h"
#include "Features/Quest/QuestManager.h"
#include "GameUI/GameUIController.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

constexpr int64_t Hour = 60 * 60;
constexpr int64_t Day = 24 * Hour;

class AfkRewardTest : public GameFixture {
protected:
    // A player for whom the treats are open, on the home screen at noon.
    void StartAtHomeWithTreats()
    {
        StartAtHomeAfterAd(19);
        // The day's gift would light a badge of its own on the map tab.
        QuestManager::Instance()->ClaimDailyGift(0);
    }

    void OpenPopup()
    {
        driver->Tap("btnAfkReward");
        Wait(0.6);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_THAT(Popups(), ElementsAre("PopupAfkRewardCtrl"));
    }

    // Moves the clock on to a moment of today, in seconds after midnight.
    void SetTimeOfDay(int64_t seconds)
    {
        const int64_t now = driver->Now();
        // The remainder by a day is the time since midnight. At noon, 43200, a target of 86399
        // moves the clock on by 43199 s; a moment already past would move it back.
        driver->MoveClock(static_cast<double>(now - now % Day + seconds - now));
    }

    static AfkRewardManager& Treats() { return *AfkRewardManager::Instance(); }
    static int32_t Step() { return Treats().dataModel.afkRewardADsIndex; }
    // Other features have badges of the same name.
    static bool BadgeShown()
    {
        return GameUIController::Instance()->GetObject().Find("btnAfkReward")->Find("notify")->IsActive();
    }
    static Slider& Progress()
    {
        return *GameUIController::Instance()->GetObject().Find("sliderProgress")->Get<Slider>();
    }
};

}

TEST_F(AfkRewardTest, TheFreeTreatIsWrittenAtOnceAndComesBackAnHourLater)
{
    StartAtHomeWithTreats();
    EXPECT_TRUE(Treats().notifyAfkReward);
    const int64_t gold = Wallet().dataModel.gold;
    const int32_t tickets = Wallet().dataModel.ticket;

    OpenPopup();
    driver->Tap("btnClaimRw");
    // No wait lies between the tap and this line, so the record has to be there already.
    EXPECT_EQ(ReadRecord("AfkRewardDbModel")["afkRewardTime"], Json(driver->Now() + Hour));
    EXPECT_FALSE(Treats().ClaimAfkReward());
    Wait(3);
    EXPECT_EQ(Wallet().dataModel.gold, gold + 30);
    EXPECT_EQ(Wallet().dataModel.ticket, tickets + 2);
    EXPECT_FALSE(IsShown("btnClaimRw"));
    EXPECT_THAT(TextOf("txtAfkTimer"), testing::StartsWith("59:"));

    driver->MoveClock(Hour / 2.0);
    Wait(1);
    EXPECT_THAT(TextOf("txtAfkTimer"), testing::StartsWith("29:"));
    EXPECT_FALSE(Treats().notifyAfkReward);

    driver->Tap("btnClose");
    Wait(0.6);
    EXPECT_THAT(TextOf("btnAfkReward"), testing::StartsWith("29:"));
    EXPECT_FALSE(BadgeShown());
    // With the first half hour and the waits in between, this passes the full hour.
    driver->MoveClock(Hour / 2.0);
    Wait(1.1);
    EXPECT_TRUE(Treats().notifyAfkReward);
    EXPECT_TRUE(BadgeShown());
    EXPECT_EQ(TextOf("btnAfkReward"), "Treats");

    // After a new start the sums are unchanged: the treat is neither lost nor paid again.
    Start();
    EXPECT_EQ(Wallet().dataModel.gold, gold + 30);
    EXPECT_EQ(Wallet().dataModel.ticket, tickets + 2);
}

TEST_F(AfkRewardTest, TheLadderIsClimbedOneAdAStepAndStartsAgainOnlyOnALaterDay)
{
    StartAtHomeWithTreats();
    OpenPopup();
    EXPECT_EQ(Progress().NormalizedValue(), 0);
    const int32_t tickets = Wallet().dataModel.ticket;
    for (int step = 0; step < 5; ++step) {
        // A step stays hidden until the ad of the one before it has been closed.
        EXPECT_FALSE(IsShown(fmt::format("btnClaimADs{}", step + 1)));
        driver->Tap(fmt::format("btnClaimADs{}", step));
        CloseAd();
        EXPECT_EQ(Step(), step + 1);
    }
    Wait(3);
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(Progress().NormalizedValue(), 1);
    EXPECT_EQ(Wallet().dataModel.ticket, tickets + 6);
    EXPECT_EQ(ReadRecord("AfkRewardDbModel")["afkRewardADsIndex"], Json(5));

    // A clock set back to an earlier day must not start the ladder again. It is put right before
    // the real midnight is tried.
    driver->MoveClock(-Day);
    Wait(1.1);
    EXPECT_EQ(Step(), 5);
    driver->MoveClock(Day);

    // One second before midnight: 0.5 s later it is still today, and after 1.6 s in all it is
    // tomorrow.
    SetTimeOfDay(Day - 1);
    Wait(0.5);
    EXPECT_EQ(Step(), 5);
    Wait(1.1);
    EXPECT_EQ(Step(), 0);
    EXPECT_TRUE(IsShown("btnClaimADs0"));
    EXPECT_EQ(ReadRecord("AfkRewardDbModel")["afkRewardADsIndex"], Json(0));
}

// The ad starts before midnight and pays after the ladder has started again.
TEST_F(AfkRewardTest, AnAdThatRunsOverMidnightPaysItsStepAndLeavesTheNewDayAlone)
{
    StartAtHomeWithTreats();
    OpenPopup();
    for (int step = 0; step < 2; ++step) {
        driver->Tap(fmt::format("btnClaimADs{}", step));
        CloseAd();
    }
    const int32_t tickets = Wallet().dataModel.ticket;
    // The wait brings the clock to about a second before midnight, when the time left has no hours
    // to show.
    SetTimeOfDay(Day - 2);
    Wait(1);
    EXPECT_THAT(TextOf("txtRefreshTimer"), Not(HasSubstr("h")));

    driver->Tap("btnClaimADs2");
    CloseAd();
    Wait(3);
    EXPECT_EQ(Wallet().dataModel.ticket, tickets + 6);
    // The late payment neither moves the new ladder on nor brings the old one back.
    EXPECT_EQ(Step(), 0);
    EXPECT_TRUE(IsShown("btnClaimADs0"));
    // The timer already counts down to the next midnight.
    EXPECT_THAT(TextOf("txtRefreshTimer"), HasSubstr("23h59m"));
}

}
