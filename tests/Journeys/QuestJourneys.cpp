#include "Drive/BoardView.h"
#include "Engine/Core/Strings.h"
#include "Features/Quest/PopupDailyQuestCtrl.h"
#include "Features/Quest/QuestManager.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/HomeUI/GameUIHomeCtrl.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/Models/LevelCfModel.h"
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

// A hard level played to its win counts a level started and a hard level won, and nothing for the normal ones.
TEST_F(QuestJourney, AWonHardLevelCountsItsStartAndItsDifficulty)
{
    constexpr int32_t HardLevel = 26;
    WriteRecord("GameplayDbModel", fmt::format(R"({{"levelSelected":{0},"levelHighest":{0}}})", HardLevel));
    WriteRecord("ShopDbModel", R"({"removeAd":true})");
    settings.now = Noon;
    Start();
    Wait(1);
    ASSERT_EQ(Progress().GetLevelConfig(HardLevel).difficultLevel, DifficultLevel::Hard);
    const auto& config = Quests().configModel.listDailyQuestItem;
    const auto counterOf = [&config](QuestType type) {
        const auto quest = std::ranges::find(config, type, &DailyQuestItemCfModel::type);
        return Quests().GetQuestCounter(*quest);
    };

    GameUIGameplayCtrl::Instance()->SetActive(true);
    GameUIHomeCtrl::Instance()->SetActive(false);
    GameplayController::Instance()->PlayCampaign();
    EXPECT_EQ(counterOf(QuestType::PlayCampaign), 1);
    for (int frame = 0; frame < 600 && !GameplayController::Instance()->GameplayRunning(); ++frame)
        driver->Step();
    Drive::PlaySolution(*driver, ReadRequiredFile(std::filesystem::path(MIVORA_SOURCE_DIR)
                                                  / fmt::format("tests/solutions/campaign/{:04}.json", HardLevel + 1)));
    ASSERT_EQ(Progress().dataModel.levelHighest, HardLevel + 1);
    EXPECT_EQ(counterOf(QuestType::BeatLevelHard), 1);
    EXPECT_EQ(counterOf(QuestType::BeatLevelNormal), 0);
    EXPECT_EQ(counterOf(QuestType::PlayCampaign), 1);
}

}
