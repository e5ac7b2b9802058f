#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

class ProgressTest : public GameFixture {};

}

TEST_F(ProgressTest, PassingALevelIsReported)
{
    Start();
    Progress().SavePassLevel(8);
    EXPECT_EQ(fmt::format("{} {} {}", UserProperty("Level"), UserProperty("group_5"), UserProperty("group_50")),
              "9 6-10 1-50");
    EXPECT_THAT(Events("af_level_achieved"), ElementsAre(R"({"level":"8","af_quantity":"1"})"));
}

TEST_F(ProgressTest, AnAbandonedLevelCostsAHeartAndTheStreakOnce)
{
    Start();
    Progress().AddWinStreakPoint(6);
    EXPECT_TRUE(Progress().ClaimWinStreakReward(1));
    EXPECT_FALSE(Progress().ClaimWinStreakReward(1));
    EXPECT_FALSE(Progress().ClaimWinStreakReward(2));
    Progress().SetPlayingLevel(true);

    Start();
    Start();
    EXPECT_EQ(Wallet().dataModel.heart, 4);
    EXPECT_EQ(Progress().dataModel.winStreakTimePoint, 0);
    EXPECT_THAT(Progress().dataModel.listWinStreakRewardStatus, testing::Each(false));
}

TEST_F(ProgressTest, AdCountsStartOverAtLocalMidnightAndNotWhenTheClockGoesBack)
{
    setenv("TZ", "JST-9", 1);
    tzset();
    // 23:59:50 on New Year's Eve in Tokyo.
    settings.now = 1'798'729'190;
    Start();
    Progress().ChangeADsBoosterUsed(BoosterIndex::Area, 2);
    Wait(8);
    EXPECT_EQ(Progress().GetADsBoosterUsed(BoosterIndex::Area), 2);
    Wait(3);
    EXPECT_EQ(Progress().GetADsBoosterUsed(BoosterIndex::Area), 0);

    Progress().ChangeADsKeepPlayingUsed(1);
    driver->MoveClock(-86'400);
    Wait(2);
    EXPECT_EQ(Progress().dataModel.adsKeepPlayingUsed, 1);
}

}
