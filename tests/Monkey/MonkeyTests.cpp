/*
 * Tests what the monkey and its helpers promise: growth is reported only when the footprint's
 * floor rises, play stops with an error on a negative balance, and recovery leads back to a board
 * that takes a move. The first test feeds made-up samples to the growth check and needs no running
 * game. The others start one through the fixture, from records written beforehand.
 */
#include "Drive/Monkey.h"
#include "Drive/MonkeyChecks.h"
#include "Drive/Recovery.h"
#include "Engine/Core/Error.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

// A minute apart, with what comes and goes as the player moves between screens.
std::vector<Drive::Footprint> Samples(int count, const std::function<size_t(int)>& floorAt)
{
    std::vector<Drive::Footprint> samples;
    for (int minute = 0; minute < count; ++minute) {
        // Every third minute, from minute 0 on, nothing is on screen and the count drops to the
        // floor. A level floor of 2000 gives 2000, 3500, 3500, 2000, a swing that must not pass
        // for growth.
        const size_t onScreen = minute % 3 == 0 ? 0 : 1500;
        const size_t floor = floorAt(minute);
        const size_t held = floor + onScreen;
        samples.push_back({.seconds = minute * 60.0,
                           .objects = held,
                           .components = 2 * held,
                           .routines = held / 10,
                           .heapBytes = held * 4000});
    }
    return samples;
}

}

TEST(MonkeyFootprint, OnlyARisingFloorAfterTheWarmUpCountsAsGrowth)
{
    struct Case {
        std::string_view name;
        int minutes;
        std::function<size_t(int)> floorAt;
        bool grows;
    };
    // The slow leak lifts the floor from 2000 to 4360 by minute 59. The short case climbs ten
    // times as steeply, to 7600 at minute 14, and still must give no verdict.
    const Case cases[] = {
        {"level", 60, [](int) { return 2000; }, false},
        {"building up during the warm-up", 60, [](int minute) { return minute < 10 ? minute * 300 : 3000; }, false},
        {"a slow leak", 60, [](int minute) { return 2000 + minute * 40; }, true},
        {"too short to tell", 15, [](int minute) { return 2000 + minute * 400; }, false},
    };
    for (const Case& test : cases) {
        const auto grown = Drive::FindGrowth(Samples(test.minutes, test.floorAt));
        EXPECT_EQ(grown.has_value(), test.grows) << test.name << ": " << grown.value_or("level");
        if (grown)
            EXPECT_THAT(*grown, HasSubstr("objects")) << test.name;
    }
}

struct MonkeyTest : GameFixture {};

TEST_F(MonkeyTest, ABalanceBelowZeroStopsTheMonkeyAndSaysWhich)
{
    StartAtHomeAfterAd(10);
    Wallet().dataModel.listBoosterPre[1] = -1;
    Drive::Monkey monkey(*driver, 1);
    // Play has to leave by throwing; the failure below is reached only if it returns.
    try {
        monkey.Play(5);
        ADD_FAILURE() << "the monkey did not notice";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("pre-booster 1 is -1"));
    }
}

TEST_F(MonkeyTest, RecoveryClosesWhatStandsAndStartsALevelByPointer)
{
    StartAtHomeAfterAd(30);
    driver->Open("PopupSettingCtrl");
    driver->Open("PopupDailyQuestCtrl");
    EXPECT_GT(Drive::Recover(*driver), 2);
    EXPECT_TRUE(Drive::TakesAMove());
}

TEST_F(MonkeyTest, WithoutHeartsRecoveryWinsOneFromAnAd)
{
    // Written before the start, which adds only the gameplay record and so leaves this one as it
    // is.
    WriteRecord("CurrencyDbModel", R"({"gold":0,"heart":0,"heartRecoveryTime":1781697600})");
    StartAtHomeAfterAd(30);
    Drive::Recover(*driver);
    EXPECT_TRUE(Drive::TakesAMove());
    EXPECT_GE(Wallet().dataModel.heart, 1) << "a level began without a heart";
}

// The mischief ends with the recovery: the services answer again and the connection is back.
TEST_F(MonkeyTest, AfterMischiefTheGameGetsBackToALevel)
{
    StartAtHomeAfterAd(60);
    // The monkey gets the same outages object that the driver was launched with, so the test can
    // see afterwards whether they were lifted.
    Drive::Monkey monkey(*driver, 4, Drive::Mischief{outages, settings.options.folders.services});
    monkey.Play(120);
    monkey.MakePeace();
    EXPECT_THAT(outages, IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(settings.options.folders.services / "offline"));
    Drive::Recover(*driver);
    EXPECT_TRUE(Drive::TakesAMove());
    EXPECT_GT(monkey.Actions(), 100);
}

}
