/*
 * Checks the league's configuration without running a league: the shipped tiers and names, the
 * score templates of the simulated opponents, the limits of a week, remote overrides and the
 * rewards by position. The tests that need the shipped data load a copy of their own and generate
 * its opponents first, so they may change it freely.
 */
#include "BaseGame/Database/ConfigAsset.h"
#include "Features/Ranking/RankingCfModel.h"
#include "Support/GameFixture.h"

#include <set>

namespace YmoGames::Tests {

namespace {

class RankingConfigTest : public GameFixture {
protected:
    // Loading alone is not enough: GenFakeUsers has to run before the templates are looked at. The
    // result is returned by value, so a test that damages its copy does not affect another.
    RankingCfModel Shipped() const
    {
        auto config = LoadConfig<RankingCfModel>(assets, "ranking");
        config.GenFakeUsers();
        return config;
    }
};

YmoUtils::LocalTime At(std::chrono::year_month_day date, int hour = 0)
{
    return std::chrono::local_days(date) + std::chrono::hours(hour);
}

}

TEST_F(RankingConfigTest, TheShippedLeagueHasSixTiersAndManyDistinctNames)
{
    const RankingCfModel config = Shipped();
    EXPECT_EQ(config.Complaint(), std::nullopt);
    // A set drops duplicates, so its size is the number of different names. The icons and colours
    // below are counted in the same way, which shows that no two tiers share one.
    EXPECT_GE(std::set(config.listFakeName.begin(), config.listFakeName.end()).size(), 200);
    std::set<std::string> icons, colours;
    for (const RankingByRankCfModel& tier : config.listRankConfig) {
        icons.insert(tier.icon);
        colours.insert(tier.nameColor);
        EXPECT_EQ(tier.NameColor().a, 1) << tier.nameColor;
        // The opponent draw uses a template at most four times.
        EXPECT_GE(tier.numbFakeUser * 4, tier.Opponents());
    }
    EXPECT_EQ(icons.size(), 6);
    EXPECT_EQ(colours.size(), 6);
}

TEST_F(RankingConfigTest, TemplatesClimbEvenlyOverTheWeek)
{
    RankingByRankCfModel tier;
    // With steps of 30 minutes a week has 336. Template 250 heads for 500 points, so step 168
    // gives 250 and step 335 gives 498, rounded down. Template 499 heads for 998 and ends at 995.
    // Times below 0 or past the last step are held at the ends.
    tier.EditorGenFakeUser(30);
    ASSERT_EQ(tier.listFakeUser.size(), 500);
    const RankingFakeUserCfModel& middle = tier.listFakeUser[250];
    EXPECT_EQ(middle.StepCount(), 336);
    EXPECT_EQ(middle.GetPointByTime(-5), 0);
    EXPECT_EQ(middle.GetPointByTime(168), 250);
    EXPECT_EQ(middle.GetPointByTime(335), 498);
    EXPECT_EQ(middle.GetPointByTime(100000), 498);
    EXPECT_EQ(tier.listFakeUser[499].GetPointByTime(335), 995);
    EXPECT_EQ(tier.listFakeUser[0].GetPointByTime(335), 0);

    // A step that does not divide an hour leaves the templates flat, but there are still as many.
    for (int32_t step : {0, -3, 61}) {
        tier.EditorGenFakeUser(step);
        EXPECT_EQ(tier.listFakeUser.size(), 500);
        EXPECT_EQ(tier.listFakeUser[499].GetPointByTime(10), 0);
    }
}

TEST_F(RankingConfigTest, AboutOneNameInFourIsANumberedPlayer)
{
    const RankingCfModel config = Shipped();
    const std::set known(config.listFakeName.begin(), config.listFakeName.end());
    // A fixed seed repeats the same draws in each run, so the count cannot fail by chance.
    Random random(7);
    int numbered = 0;
    constexpr int Draws = 4000;
    for (int i = 0; i < Draws; ++i) {
        const std::string name = config.RandomFakeName(random);
        if (known.contains(name))
            continue;
        ++numbered;
        // Six letters and six digits. The form is asserted before the digits are converted to a
        // number.
        ASSERT_EQ(name.size(), 12) << name;
        ASSERT_TRUE(name.starts_with("Player")) << name;
        const int number = std::stoi(name.substr(6));
        ASSERT_GE(number, 200'000);
        ASSERT_LT(number, 500'000);
    }
    EXPECT_NEAR(numbered, Draws / 4.0, 100);
}

TEST_F(RankingConfigTest, AWeekRunsFromMondayToMonday)
{
    using namespace std::chrono;
    const auto monday = 2026y / December / 28d;
    // Monday, Wednesday and Sunday of a week that crosses into the new year, each at 23:00. The
    // end is the following Monday at midnight, which is already the start of the next week.
    for (const auto day : {2026y / December / 28d, 2026y / December / 30d, 2027y / January / 3d}) {
        EXPECT_EQ(RankingCfModel::GetStartOfWeek(At(day, 23)), At(monday)) << static_cast<unsigned>(day.day());
        EXPECT_EQ(RankingCfModel::GetEndOfWeek(At(day, 23)), At(2027y / January / 4d))
            << static_cast<unsigned>(day.day());
    }
}

TEST_F(RankingConfigTest, ARemoteTierTakesSizesAndRewardsButKeepsItsLook)
{
    RankingCfModel config = Shipped();
    const RankingByRankCfModel authored = config.listRankConfig[2];
    RankingRemoteModel remote = config.ToJson();
    remote.t = 60;
    remote.r[2].n = 50;
    remote.r[2].f = 40;
    remote.r[2].p = 4000;
    // A single entry, so position 9 below lies beyond the list and is paid from it.
    remote.r[2].r = {{.t = 1, .r = {{.t = 0, .v = 77}}}};
    config.FromJson(remote);

    const RankingByRankCfModel& tier = config.listRankConfig[2];
    EXPECT_EQ(tier.icon, authored.icon);
    EXPECT_EQ(tier.nameColor, authored.nameColor);
    EXPECT_EQ(tier.numbUser, 50);
    ASSERT_EQ(tier.listFakeUser.size(), 40);
    EXPECT_EQ(tier.listFakeUser[20].StepCount(), 168);
    // Template 20 of 40 heads for half of 4000 points. After 167 of 168 hourly steps it has 1988
    // of its 2000, rounded down.
    EXPECT_EQ(tier.listFakeUser[20].GetPointByTime(167), 1988);
    EXPECT_EQ(tier.GetRwItem(9).listRwItem[0].value, 77);
    EXPECT_EQ(config.Complaint(), std::nullopt);
    EXPECT_EQ(WriteJson(config.ToJson()), WriteJson(remote));
}

TEST_F(RankingConfigTest, AConfigurationThatCannotRunALeagueSaysWhy)
{
    const std::vector<std::function<void(RankingCfModel&)>> faults = {
        [](auto& config) { config.listRankConfig.pop_back(); },
        [](auto& config) { std::swap(config.listRankConfig[1], config.listRankConfig[2]); },
        [](auto& config) { config.listRankConfig[3].numbUser = 0; },
        [](auto& config) { config.listRankConfig[3].numbFakeUser = 0; },
        [](auto& config) { config.listRankConfig[4].listRwItem.clear(); },
        [](auto& config) { config.listRankConfig[0].numbRankUp = -1; },
    };
    for (size_t i = 0; i < faults.size(); ++i) {
        // Each fault gets a fresh configuration, so a complaint can come only from that one
        // change.
        RankingCfModel config = Shipped();
        faults[i](config);
        EXPECT_NE(config.Complaint(), std::nullopt) << i;
    }
}

TEST_F(RankingConfigTest, APositionPaysItsOwnEntryOrTheNearestEnd)
{
    const RankingCfModel config = Shipped();
    const RankingByRankCfModel& bronze = config.listRankConfig[0];
    const auto topOf = [&](int32_t position) { return bronze.GetRwItem(position).top; };
    // Positions count from 0 and an entry's top from 1, so position 29 is paid as top 30. Position
    // -1 falls back to the first entry and 99 to the last.
    EXPECT_EQ(topOf(-1), 1);
    EXPECT_EQ(topOf(0), 1);
    EXPECT_EQ(topOf(29), 30);
    EXPECT_EQ(topOf(99), static_cast<int32_t>(bronze.listRwItem.size()));
}

}
