#include "Features/Quest/PopupDailyQuestCtrl.h"
#include "Features/Quest/QuestManager.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

// Wednesday 10 June 2026, noon in UTC: day 161 of the year.
constexpr int64_t Noon = 1'781'092'800;

class QuestPopupTest : public GameFixture {
protected:
    static QuestManager& Quests() { return *QuestManager::Instance(); }

    // A player who last played yesterday, so that today's popups are all still to come.
    void StartOnASecondDay(int levelHighest)
    {
        settings.now = Noon;
        WriteRecord("QuestDbModel", R"({"year":2026,"dayOfYear":160,"dayCount":0,"listDailyGiftStatus":[true]})");
        StartAtHomeAfterAd(levelHighest);
        Wait(0.5);
    }

    void TapAndSettle(std::string_view widget)
    {
        driver->Tap(widget);
        Wait(0.6);
    }
};

}

TEST_F(QuestPopupTest, TheStartOfADayOpensItsPopupsOneAfterTheOtherAndOnlyOnce)
{
    StartOnASecondDay(30);
    EXPECT_EQ(Quests().dataModel.dayCount, 1);
    std::vector<std::string> seen;
    for (int step = 0; step < 6 && !Popups().empty(); ++step) {
        seen.push_back(Popups().back());
        TapAndSettle("btnClose");
    }
    EXPECT_THAT(seen, ElementsAre("PopupDailyQuestCtrl", "PopupMailboxCtrl", "PopupBuyStarterPackCtrl",
                                  "PopupShopSpecialCtrl"));
    EXPECT_TRUE(Popups().empty());

    Start();
    Wait(2);
    EXPECT_TRUE(Popups().empty());
}

}
