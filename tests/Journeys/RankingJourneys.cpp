#include "Features/Ranking/PopupRankingCtrl.h"
#include "Features/Ranking/RankingManager.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

constexpr int64_t Day = 24 * 60 * 60;

class RankingJourney : public GameFixture {
protected:
    // A level by pointer, back on the home screen.
    int32_t PlayAndClaim()
    {
        const int32_t tickets = PlayOfferedLevelAndClaim();
        EXPECT_THAT(Popups(), IsEmpty());
        return tickets;
    }

    void TapAndSettle(std::string_view widget)
    {
        driver->Tap(widget);
        Wait(0.6);
    }

    void WaitForTheList()
    {
        for (int i = 0; i < 40 && PopupRankingCtrl::Instance()->IsBuilding(); ++i)
            Wait(0.25);
    }

    static const RankingDbModel& League() { return RankingManager::Instance()->dataModel; }
};

}

// From the locked button through a week of levels to the end of the week, its reward and the next week, by pointer.
TEST_F(RankingJourney, FromTheLockedButtonThroughAWeekToItsRewardAndTheNextWeek)
{
    WriteRecord("GameplayDbModel", R"({"levelSelected":28,"levelHighest":28})");
    WriteRecord("ShopDbModel", R"({"removeAd":true})");
    WriteRecord("CurrencyDbModel", R"({"gold":0,"ticket":0,"heart":5})");
    Start();
    Wait(2);
    TapAndSettle("btnRanking");
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(TextOf("txtMsg"), "Unlocks at level 30");

    // The tickets of the level that opens the league count already.
    int32_t points = PlayAndClaim();
    ASSERT_GT(points, 0);
    EXPECT_EQ(League().curPoint, points);
    EXPECT_EQ(Wallet().dataModel.ticket, points);

    // The league's lesson waits for the won level's rewards to land before its button flies home.
    Wait(2.5);
    TapAndSettle("btnRanking");
    ASSERT_THAT(Popups(), ElementsAre("PopupRankingCtrl"));
    WaitForTheList();
    const int32_t firstRank = PopupRankingCtrl::Instance()->UserRank();
    EXPECT_EQ(firstRank, RankingManager::Instance()->UserRank(driver->Now()));
    TapAndSettle("btnContinue");
    EXPECT_THAT(Popups(), IsEmpty());

    // Two more days of play.
    for (int day = 0; day < 2; ++day) {
        driver->MoveClock(2 * Day);
        Wait(1.1);
        points += PlayAndClaim();
    }
    EXPECT_EQ(League().curPoint, points);

    // Monday comes while the game runs.
    driver->MoveClock(static_cast<double>(League().endTime - driver->Now()));
    Wait(1.1);
    EXPECT_EQ(TextOf("btnRanking"), "Ended");
    const int32_t finish = RankingManager::Instance()->UserRank(driver->Now());
    const RewardList reward = RankingManager::Instance()->CurrentTier().GetRwItem(finish).listRwItem;
    const int64_t gold = Wallet().dataModel.gold;
    const int32_t timeBoosters = Wallet().GetNumbBooster(BoosterIndex::Time);

    TapAndSettle("btnRanking");
    WaitForTheList();
    EXPECT_EQ(PopupRankingCtrl::Instance()->UserRank(), finish);
    TapAndSettle("btnFinish");
    ASSERT_THAT(Popups(), ElementsAre("PopupRankingEndCtrl"));
    TapAndSettle("btnClaim");
    Wait(4);
    int64_t paidGold = 0;
    int32_t paidTime = 0;
    for (const RewardItemDbModel& item : reward) {
        paidGold += item.type == ItemType::Gold ? item.value : 0;
        paidTime += item.type == ItemType::BoosterTime ? static_cast<int32_t>(item.value) : 0;
    }
    ASSERT_GT(paidGold, 0);
    EXPECT_EQ(Wallet().dataModel.gold, gold + paidGold);
    EXPECT_EQ(Wallet().GetNumbBooster(BoosterIndex::Time), timeBoosters + paidTime);
    EXPECT_EQ(Wallet().dataModel.ticket, points);

    ASSERT_THAT(Popups(), ElementsAre("PopupRankingInfoCtrl"));
    Wait(3);
    TapAndSettle("btnClose");
    ASSERT_THAT(Popups(), ElementsAre("PopupRankingCtrl"));
    WaitForTheList();
    EXPECT_EQ(League().curPoint, 0);
    EXPECT_GT(League().endTime, driver->Now());
    TapAndSettle("btnContinue");
    EXPECT_THAT(Popups(), IsEmpty());

    // The reward stays paid after a restart.
    Start();
    EXPECT_EQ(Wallet().dataModel.gold, gold + paidGold);
    EXPECT_FALSE(RankingManager::Instance()->hasNotify);
}

}
