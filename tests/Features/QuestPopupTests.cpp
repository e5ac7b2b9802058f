#include "Drive/Survey.h"
#include "Engine/UI/Slider.h"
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

    // With the day's gift taken, the button opens on the quests.
    void OpenTheQuests()
    {
        Quests().ClaimDailyGift(0);
        OpenFromTheMapTab();
    }

    void OpenFromTheMapTab()
    {
        TapAndSettle("btnDailyQuest");
        ASSERT_THAT(Popups(), ElementsAre("PopupDailyQuestCtrl"));
    }

    static PopupDailyQuestCtrl& Popup() { return *PopupDailyQuestCtrl::Instance(); }

    // A part of the quest row that shows that quest.
    static Object& PartOfQuest(int index, std::string_view part)
    {
        return *Popup().GetObject().Find(fmt::format("quest{}", index))->Find(part);
    }
    static std::string CounterOf(int index) { return PartOfQuest(index, "txtCounter").Get<Text>()->GetText(); }

    // The quest rows on screen, top first.
    std::vector<std::string> QuestRows()
    {
        std::vector<Drive::SeenWidget> rows;
        for (const Drive::SeenWidget& seen : Drive::Survey(driver->GetRuntime())) {
            if (seen.name.starts_with("quest") && seen.name.find_first_not_of("0123456789", 5) == std::string::npos)
                rows.push_back(seen);
        }
        std::ranges::sort(rows, {}, [](const auto& row) { return row.pixels.min.y; });
        std::vector<std::string> names;
        names.reserve(rows.size());
        for (const auto& row : rows)
            names.push_back(row.name);
        return names;
    }
};

// A quest worth 7 points, one that is locked, one done beyond its target; milestones at 1 and 20 points.
constexpr std::string_view TestDay = R"({
    "g":[{"d":0,"r":[{"t":0,"v":100}]},{"d":1,"r":[{"t":0,"v":150},{"t":100,"v":1}]}],
    "q":[{"i":0,"q":9,"t":3,"p":7},{"i":1,"q":12,"t":4,"p":5},{"i":2,"q":8,"t":5,"p":2},{"i":3,"q":13,"t":2,"p":3}],
    "r":[{"i":0,"p":1,"r":[{"t":0,"v":40}]},{"i":1,"p":20,"r":[{"t":2,"v":9}]}]})";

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
                                  "PopupShopSpecialCtrl", "PopupLevelRaceNewCtrl"));
    EXPECT_TRUE(Popups().empty());

    Start();
    Wait(2);
    EXPECT_TRUE(Popups().empty());
}

// A close pressed while the next popup of the chain is still coming in is not taken, so the chain moves on once.
TEST_F(QuestPopupTest, AClosePressedWhileAPopupOfTheDayStillOpensIsNotTaken)
{
    StartOnASecondDay(30);
    for (const std::string_view popup : {"PopupMailboxCtrl", "PopupBuyStarterPackCtrl"}) {
        driver->Tap("btnClose");
        Wait(0.05);
        ASSERT_EQ(Popups().back(), popup);
        driver->Tap("btnClose");
        Wait(1);
        EXPECT_THAT(Popups(), ElementsAre(popup));
    }
}

TEST_F(QuestPopupTest, TheButtonOpensOnAWaitingGiftElseOnTheQuestsAndAClaimedGiftCountsAVisit)
{
    settings.now = Noon;
    StartAtHomeAfterAd(30);
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(IsShown("notify"));
    const int64_t gold = Wallet().dataModel.gold;

    OpenFromTheMapTab();
    EXPECT_EQ(Popup().TabSelected(), PopupDailyQuestCtrl::GiftTab);
    EXPECT_EQ(TextOf("txtTitle"), "Daily Gifts");
    EXPECT_TRUE(IsShown("giftDay6"));
    TapAndSettle("giftDay1");
    EXPECT_FALSE(Quests().dataModel.listDailyGiftStatus[1]);
    TapAndSettle("giftDay0");
    Wait(2);
    EXPECT_EQ(Wallet().dataModel.gold, gold + 100);
    EXPECT_TRUE(Quests().dataModel.listDailyGiftStatus[0]);
    EXPECT_EQ(Quests().dataModel.listDailyQuestCounter[0], 1);
    TapAndSettle("giftDay0");
    EXPECT_EQ(Wallet().dataModel.gold, gold + 100);

    TapAndSettle("btnClose");
    EXPECT_TRUE(Popups().empty());
    OpenFromTheMapTab();
    EXPECT_EQ(Popup().TabSelected(), PopupDailyQuestCtrl::QuestTab);
    EXPECT_EQ(TextOf("txtTitle"), "Daily Quests");
}

TEST_F(QuestPopupTest, RowsFollowTheConfigurationAndShowClaimableThenUnderWayThenDoneThenLocked)
{
    SetRemote({{"quest_config", std::string(TestDay)}});
    settings.now = Noon;
    StartAtHomeAfterAd(10);
    Quests().ChangeQuestCounter(QuestType::UseBoosterArea, 2);
    Quests().ChangeQuestCounter(QuestType::GetGold, 8);
    Quests().ChangeQuestCounter(QuestType::PlayCampaign, 2);
    ASSERT_TRUE(Quests().ClaimDailyQuest(3));
    OpenTheQuests();

    EXPECT_THAT(QuestRows(), ElementsAre("quest2", "quest0", "quest3", "quest1"));
    EXPECT_FALSE(IsShown("giftDay2"));
    EXPECT_EQ(CounterOf(2), "5/5");
    EXPECT_EQ(CounterOf(0), "0/3");
    // The locked quest has counted, but shows nothing of it.
    EXPECT_EQ(CounterOf(1), "0/4");
    EXPECT_EQ(PartOfQuest(1, "sliderCounter").Get<Slider>()->Value(), 0);
    EXPECT_TRUE(PartOfQuest(1, "objLock").IsActive());
    EXPECT_EQ(PartOfQuest(1, "txtLevelUnlock").Get<Text>()->GetText(), "Unlocks at level 16");
    for (const char* button : {"btnClaimQuest1", "btnGo", "iconClaimed"})
        EXPECT_FALSE(PartOfQuest(1, button).IsActive()) << button;
    EXPECT_TRUE(PartOfQuest(3, "iconClaimed").IsActive());
    EXPECT_TRUE(PartOfQuest(0, "btnGo").IsActive());
    EXPECT_TRUE(IsShown("btnClaimQuest2"));

    // A milestone out of reach shows what it holds.
    TapAndSettle("btnMilestone1");
    EXPECT_THAT(Popups(), Contains("PopupRewardInfoCtrl"));
}

// The bar runs from nothing to the last milestone's points, with every chest where the bar reaches its own, and a row
// shows its quest's points as they stand.
TEST_F(QuestPopupTest, TheBarRunsToTheLastMilestoneAndEachChestStandsAtItsPoints)
{
    settings.now = Noon;
    StartAtHomeAfterAd(10);
    const auto& milestones = Quests().configModel.listDailyQuestRewardItem;
    ASSERT_EQ(milestones.size(), 4);
    ASSERT_EQ(milestones[1].point, 50);
    ASSERT_EQ(milestones[3].point, 120);
    Quests().dataModel.pointDailyQuest = 50;
    OpenTheQuests();

    const Slider& bar = *Popup().GetObject().Find("sliderDailyQuestPoint")->Get<Slider>();
    EXPECT_EQ(bar.Value(), 50);
    EXPECT_FLOAT_EQ(bar.NormalizedValue(), 50.f / 120);
    const Rect track = bar.GetObject().Get<Widget>()->CanvasBounds();
    for (const DailyQuestRewardItemCfModel& milestone : milestones) {
        const Object& marker = *Popup().GetObject().Find(fmt::format("btnMilestone{}", milestone.index))->Parent();
        const float at = track.min.x + track.Size().x * static_cast<float>(milestone.point) / 120;
        EXPECT_NEAR(marker.Get<Widget>()->CanvasBounds().max.x, at, 1) << milestone.point;
    }
    EXPECT_EQ(PartOfQuest(0, "txtPoint").Get<Text>()->GetText(),
              std::to_string(Quests().configModel.listDailyQuestItem[0].point));
}

// Seven points fly as 1, 1, 1, 1 and 3. Until the last has landed neither the tabs nor the close button answer, but a
// milestone that the first star reaches can be claimed at once.
TEST_F(QuestPopupTest, AQuestsPointsArriveInFiveStarsThatHoldThePopupUntilTheyLand)
{
    SetRemote({{"quest_config", std::string(TestDay)}});
    settings.now = Noon;
    StartAtHomeAfterAd(10);
    Quests().ChangeQuestCounter(QuestType::UseTicket, 3);
    const int64_t gold = Wallet().dataModel.gold;
    OpenTheQuests();
    std::vector<int32_t> points;
    const Tracked listener;
    Quests().AddCallbackDailyQuestReward(listener, [&points] {
        const int32_t now = Quests().dataModel.pointDailyQuest;
        if (points.empty() || points.back() != now)
            points.push_back(now);
    });

    driver->Tap("btnClaimQuest0");
    EXPECT_EQ(Popup().starDrop, 5);
    EXPECT_TRUE(Quests().dataModel.listDailyQuestStatus[0]);
    driver->Tap("btnTabGift");
    driver->Tap("btnClose");
    EXPECT_EQ(Popup().TabSelected(), PopupDailyQuestCtrl::QuestTab);
    for (int frame = 0; frame < 200 && Quests().dataModel.pointDailyQuest == 0; ++frame)
        Wait(0.02);
    EXPECT_EQ(Quests().dataModel.pointDailyQuest, 1);
    Wait(0.05);
    driver->Tap("btnMilestone0");
    EXPECT_TRUE(Quests().dataModel.listDailyQuestRewardStatus[0]);
    EXPECT_GT(Popup().starDrop, 0);

    Wait(2);
    EXPECT_EQ(Popup().starDrop, 0);
    Wait(3);
    EXPECT_THAT(points, ElementsAre(0, 1, 2, 3, 4, 7));
    EXPECT_EQ(Wallet().dataModel.gold, gold + 40);
    TapAndSettle("btnTabGift");
    EXPECT_EQ(Popup().TabSelected(), PopupDailyQuestCtrl::GiftTab);
    TapAndSettle("btnClose");
    EXPECT_TRUE(Popups().empty());
}

// Stars still in the air at midnight belong to the day that is over.
TEST_F(QuestPopupTest, PointsStillFlyingAtMidnightDoNotCountForTheNewDay)
{
    SetRemote({{"quest_config", std::string(TestDay)}});
    settings.now = Noon;
    StartAtHomeAfterAd(10);
    Quests().ChangeQuestCounter(QuestType::UseTicket, 3);
    OpenTheQuests();
    driver->MoveClock(static_cast<double>(Noon + 12 * 60 * 60 - 2 - driver->Now()));
    Wait(1);
    EXPECT_THAT(TextOf("txtDailyQuestResetTime"), HasSubstr("00m0"));
    driver->Tap("btnClaimQuest0");
    driver->MoveClock(2.5);
    Wait(2.5);
    EXPECT_EQ(Quests().dataModel.dayCount, 1);
    EXPECT_EQ(Quests().dataModel.pointDailyQuest, 0);
    EXPECT_FALSE(Quests().dataModel.listDailyQuestStatus[0]);
    EXPECT_THAT(TextOf("txtDailyQuestResetTime"), HasSubstr("23h59m"));
}

}
