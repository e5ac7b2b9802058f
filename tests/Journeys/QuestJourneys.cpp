#include "Features/Quest/PopupDailyQuestCtrl.h"
#include "Features/Quest/QuestManager.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

// Wednesday 10 June 2026, noon in UTC: day 161 of the year.
constexpr int64_t Noon = 1'781'092'800;

class QuestJourney : public GameFixture {
protected:
    static QuestManager& Quests() { return *QuestManager::Instance(); }

    void TapAndSettle(std::string_view widget)
    {
        driver->Tap(widget);
        Wait(0.6);
    }
};

}

// The second day of the week, with two ads already watched today: the day's popup greets the player, who takes the
// day's gift, the visit and gold quests that it completes, the ads quest, and the first milestone, all by pointer.
TEST_F(QuestJourney, FromTheDaysFirstPopupThroughAGiftQuestsAndAMilestone)
{
    settings.now = Noon;
    WriteRecord("QuestDbModel", R"({"year":2026,"dayOfYear":161,"dayCount":1,"listDailyGiftStatus":[true],
        "listDailyQuestCounter":[0,0,0,0,0,2],"openDailyRewardFromStartToday":false,"openMailboxFromStartToday":false,
        "openStarterPackFromStartToday":true,"openSpecialShopFromStartToday":true})");
    WriteRecord("CurrencyDbModel",
                R"({"heart":5,"gold":1000,"ticket":7,"listBooster":[0,0,0],"listBoosterUsed":[1,1,1]})");
    StartAtHomeAfterAd(30);
    Wait(0.5);
    ASSERT_THAT(Popups(), ElementsAre("PopupDailyQuestCtrl"));
    EXPECT_EQ(PopupDailyQuestCtrl::Instance()->TabSelected(), PopupDailyQuestCtrl::GiftTab);
    EXPECT_TRUE(Quests().dataModel.openDailyRewardFromStartToday);

    TapAndSettle("giftDay1");
    Wait(3);
    EXPECT_EQ(Wallet().dataModel.gold, 1150);
    EXPECT_EQ(Wallet().GetNumbBooster(BoosterIndex::Time), 1);
    EXPECT_TRUE(IsShown("notifyDailyQuest"));

    TapAndSettle("btnTabQuest");
    for (const char* quest : {"btnClaimQuest0", "btnClaimQuest5"}) {
        TapAndSettle(quest);
        Wait(1.5);
    }
    EXPECT_EQ(Quests().dataModel.pointDailyQuest, 25);
    // The gift's gold has not reached the gold quest's 200.
    EXPECT_FALSE(IsShown("btnClaimQuest4"));

    TapAndSettle("btnMilestone0");
    Wait(3);
    EXPECT_EQ(Wallet().dataModel.gold, 1200);
    EXPECT_EQ(Quests().dataModel.listDailyQuestCounter[4], 200);
    TapAndSettle("btnClaimQuest4");
    Wait(1.5);
    EXPECT_EQ(Quests().dataModel.pointDailyQuest, 35);
    TapAndSettle("btnMilestone0");
    EXPECT_EQ(Wallet().dataModel.gold, 1200);
    EXPECT_FALSE(IsShown("notifyDailyQuest"));

    // The chain goes on to the mailbox, which waits too.
    TapAndSettle("btnClose");
    EXPECT_THAT(Popups(), ElementsAre("PopupMailboxCtrl"));
    Wait(0.1);
    const Json saved = ReadRecord("QuestDbModel");
    EXPECT_EQ(saved["pointDailyQuest"], Json(35));
    EXPECT_EQ(saved["listDailyGiftStatus"].Dump(), "[true,true,false,false,false,false,false]");
    EXPECT_EQ(Wallet().dataModel.ticket, 7);
}

}
