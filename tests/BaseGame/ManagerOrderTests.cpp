#include "BaseGame/IaaIap/ADsManager.h"
#include "Features/AfkReward/AfkRewardManager.h"
#include "Features/BattlePass/BattlePassManager.h"
#include "Features/Challenge/ChallengeManager.h"
#include "Features/EventSpin/EventSpinManager.h"
#include "Features/LevelRace/LevelRaceManager.h"
#include "Features/Quest/QuestManager.h"
#include "Features/Ranking/RankingManager.h"
#include "Features/Shop/ShopManager.h"
#include "Support/GameFixture.h"

#include <regex>

namespace YmoGames::Tests {

namespace {

class ManagerOrderTest : public GameFixture {
protected:
    // The record types named by the lines of the log that match, in the order of the lines.
    std::vector<std::string> Captured(const std::regex& pattern) const
    {
        std::vector<std::string> names;
        std::smatch match;
        for (const std::string& line : log) {
            if (std::regex_match(line, match, pattern))
                names.push_back(match[1]);
        }
        return names;
    }

    // Kept here rather than in a test, since the log outlives the test's own locals.
    std::vector<std::string> complaints;
    bool wereFirstTwoApplied = false;
};

// The records that travel to the cloud, in the order of every load, reset, upload and restore.
const std::vector<std::string> CloudFeatures = {
    "Tutorial", "Profile", "Currency",  "Gameplay",  "Challenge", "Shop",       "Skin",      "Quest",
    "Roulette", "Mailbox", "LevelRace", "AfkReward", "Ranking",   "BattlePass", "EventSpin",
};

std::vector<std::string> WithEnding(const std::vector<std::string>& features, std::string_view ending)
{
    std::vector<std::string> names;
    names.reserve(features.size());
    for (const std::string& feature : features)
        names.push_back(feature + std::string(ending));
    return names;
}

}

TEST_F(ManagerOrderTest, RecordsAreLoadedAndUploadedInTheirFixedOrder)
{
    Start();
    std::vector<std::string> loaded;
    files.reads = [&](const auto& path) {
        const std::string name = path.filename().string();
        if (name.starts_with("SFGuest_"))
            loaded.push_back(name.substr(8, name.size() - 8 - 5));
    };
    Start();
    files.reads = [](const auto&) {};

    std::vector<std::string> local = WithEnding({"Device", "Localization", "Cheat"}, "");
    local.insert(local.end(), CloudFeatures.begin(), CloudFeatures.end());
    EXPECT_EQ(loaded, WithEnding(local, "DbModel"));

    log.clear();
    Manager().SaveDataToCloud();
    Wait(2);
    EXPECT_EQ(Captured(std::regex("CloudSaveManager: (\\w+)")), WithEnding(CloudFeatures, "CloudModel"));
    EXPECT_EQ(Captured(std::regex("CloudSaveManager: (\\w+) => Done")), WithEnding(CloudFeatures, "CloudModel"));
}

// A reset queues the device settings and then the records in their order; the idle reward writes its own at once.
TEST_F(ManagerOrderTest, AResetWritesTheDeviceSettingsAndThenTheRecordsInOrder)
{
    StartAtHome();
    Wait(1);
    std::vector<std::string> written;
    files.fails = [&](std::string_view step, const auto& path) {
        const std::string name = path.filename().string();
        if (step == "rename" && name.starts_with("SFGuest_")
            && std::ranges::find(written, name.substr(8)) == written.end())
            written.push_back(name.substr(8));
        return false;
    };
    Manager().ResetData({});
    Wait(2);
    files = {};

    std::vector<std::string> expected = {"AfkReward", "Device"};
    std::ranges::copy_if(CloudFeatures, std::back_inserter(expected),
                         [](const std::string& feature) { return feature != "AfkReward"; });
    EXPECT_EQ(written, WithEnding(WithEnding(expected, "DbModel"), ".json"));
}

// Every loop tells its listeners as soon as it starts, but the roulette's, which speaks only on a new day; the
// challenge's level listener reports at once.
TEST_F(ManagerOrderTest, TheLoopsStartInTheirFixedOrderOnceTheRecordsAreSettled)
{
    Start();
    Launch();
    while (Manager().initProgress < GameManager::RecordsLoaded)
        driver->Step();

    const Tracked listener;
    std::vector<std::string> heard;
    const auto hear = [&](const std::string& name) {
        return [&heard, name] {
            if (std::ranges::find(heard, name) == heard.end())
                heard.push_back(name);
        };
    };
    Wallet().AddCallbackChangeHeart(listener, hear("Currency"));
    Progress().AddCallbackCappingTime(listener, hear("Gameplay"));
    ChallengeManager::Instance()->AddCallbackChangeLevelData(listener, hear("Challenge"));
    ShopManager::Instance()->AddCallbackTimerPack(listener, hear("Shop"));
    QuestManager::Instance()->AddCallbackTime(listener, hear("Quest"));
    LevelRaceManager::Instance()->AddCallbackUpdateTime(listener, hear("LevelRace"));
    AfkRewardManager::Instance()->AddCallbackTime(listener, hear("AfkReward"));
    RankingManager::Instance()->AddCallbackTimer(listener, hear("Ranking"));
    BattlePassManager::Instance()->AddCallbackTime(listener, hear("BattlePass"));
    EventSpinManager::Instance()->AddCallbackTime(listener, hear("EventSpin"));
    heard.clear();

    while (!Manager().HasStarted())
        driver->Step();
    driver->Step();
    EXPECT_THAT(heard, ElementsAre("Currency", "Gameplay", "Challenge", "Shop", "Quest", "LevelRace", "AfkReward",
                                   "Ranking", "BattlePass", "EventSpin"));
}

// Each receiver that complains about a value names it; the two that never complain must have taken theirs before the
// first one that does.
TEST_F(ManagerOrderTest, RemoteValuesReachTheElevenReceiversInTheirFixedOrder)
{
    SetRemote({{"level_check_new_version", "77"},
               {"inter_capping", "33"},
               {"numb_booster_pre_bonus", "-1"},
               {"heart_max_stack", "0"},
               {"gold_win_normal", "-1"},
               {"skin_config", "["},
               {"quest_config", "["},
               {"spin_config", "["},
               {"mailbox_config", "["},
               {"level_race_config", "["},
               {"ranking_config", "["}});
    Log::Redirect([&](Log::Level, std::string_view line) {
        static const std::regex pattern("the remote value of (\\w+) is .*");
        std::match_results<std::string_view::const_iterator> match;
        if (!std::regex_match(line.begin(), line.end(), match, pattern))
            return;
        if (complaints.empty())
            wereFirstTwoApplied = Manager().configModel.levelCheckNewVersion == 77
                               && ADsManager::Instance()->configModel.interCapping == 33;
        complaints.push_back(match[1]);
    });
    Start();

    EXPECT_TRUE(wereFirstTwoApplied);
    EXPECT_THAT(complaints,
                ElementsAre("numb_booster_pre_bonus", "heart_max_stack", "gold_win_normal", "skin_config",
                            "quest_config", "spin_config", "mailbox_config", "level_race_config", "ranking_config"));
}

}
