/*
 * Checks how remote values reach the gameplay config and what its look-ups answer for indexes
 * outside their enums.
 */
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

class GameplayConfigTest : public GameFixture {};

}

TEST_F(GameplayConfigTest, RemoteFlagsAreOnOnlyForOneAndListenersSeeNewValuesAtOnce)
{
    // The fraction is cut off before the comparison with one, so "1.9" is on, while "2" is off.
    const std::pair<std::string, bool> flags[] = {{"1", true}, {"1.9", true}, {"0", false}, {"2", false}};
    for (const auto& [remote, isOn] : flags) {
        SetRemote({{"win_streak_gold_reset_when_max", remote},
                   {"booster_pre_x2_ticket_change_when_use", remote},
                   {"ads_capping_booster_area", "0"}});
        Launch();
        // The booster popup reads the cooldown when it is told; the remote values land after start-up.
        const Tracked popup;
        std::vector<int32_t> seen;
        // Registered before the remote values land, so the list records both the built-in 300 and
        // the remote 0. Reading the config inside the callback shows that the new value is stored
        // before listeners are told.
        Progress().AddCallbackCappingTime(popup, [&] { seen.push_back(Progress().configModel.adsCappingBoosterArea); });
        Wait(3);
        EXPECT_EQ(Progress().configModel.resetWinStreakGoldWhenMax, isOn) << remote;
        EXPECT_EQ(Progress().configModel.boosterPreX2TicketChangeWhenUse, isOn) << remote;
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front(), 300);
        EXPECT_EQ(seen.back(), 0);
    }
}

TEST(GameplayConfig, LookUpsByIndexHaveAnAnswerForEveryValue)
{
    const GameplayCfModel config;
    EXPECT_EQ(config.GetGoldWinGame(DifficultLevel::Hard), 15);
    // Values outside the enum must not fail: an unknown difficulty pays 20, an unknown booster
    // costs 0 and an unknown pre-booster has an ad limit of 0.
    EXPECT_EQ(config.GetGoldWinGame(static_cast<DifficultLevel>(5)), 20);
    EXPECT_EQ(config.GetBoosterPrice(BoosterIndex::Area), 1000);
    EXPECT_EQ(config.GetBoosterPrice(static_cast<BoosterIndex>(3)), 0);
    EXPECT_EQ(config.GetBoosterPrePrice(BoosterPreIndex::Jump), 750);
    EXPECT_EQ(config.GetADsLimitBoosterPre(static_cast<BoosterPreIndex>(-1)), 0);
}

}
