/*
 * Checks how remote values reach the game: the exported template, the defaults, the range checks
 * and the handling of whole JSON texts. Values come from SetRemote or from an edited template file
 * in the test's folder, and the game takes them up when Start runs. The results are read from the
 * managers' config models, the log or the popups.
 */
#include "BaseGame/Firebase/FirebaseManager.h"
#include "GameUI/PopupController.h"
#include "Gameplay/Models/LevelRemoteModel.h"
#include "Support/GameFixture.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Tests {

namespace {

class RemoteConfigTest : public GameFixture {};

}

TEST_F(RemoteConfigTest, TheExportedTemplateHasItsGroupsAndExactFractions)
{
    Start();
    const Json exported = *Json::Parse(FirebaseManager::Instance()->remoteConfigModel.ExportToJson());

    // The first number counts the parameters outside any group; then follows each group with its
    // size, in the order of the export.
    std::string sizes = std::to_string(exported["parameters"].MembersOrNone().size());
    for (const auto& [name, group] : exported["parameterGroups"].MembersOrNone())
        sizes += fmt::format(" {}:{}", name, group["parameters"].MembersOrNone().size());
    EXPECT_EQ(sizes, "2 ads_iap:20 features:10 gameplay:26 booster:25 tutorial:22");

    const Json& gameplay = exported["parameterGroups"]["gameplay"]["parameters"];
    // The value is held as text, so a fraction stored as a float must come out as 0.02 and not
    // with a tail of further digits.
    EXPECT_EQ(gameplay["human_move_time_step"].Dump(), R"({"defaultValue":{"value":"0.02"},"valueType":"NUMBER"})");
    EXPECT_EQ(gameplay["human_move_space_step"]["defaultValue"]["value"], Json("0.125"));
    // The position is part of the check: this key must be the twelfth of its group.
    EXPECT_EQ(exported["parameterGroups"]["booster"]["parameters"].MembersOrNone()[11].first,
              "ads_limit_booster_pre_x2_ticket");
    // The level keys follow one another without a gap, so 41 places after level 1 is level 42.
    EXPECT_EQ(KeyText(Offset(RemoteConfigKey::level_campaign_00001, 41)), "level_campaign_00042");

    std::string features;
    for (const auto& [key, parameter] : exported["parameterGroups"]["features"]["parameters"].MembersOrNone())
        features += fmt::format("{}:{} ", key, parameter["valueType"].TextOr(""));
    EXPECT_EQ(features, "heart_max_stack:NUMBER heart_max_stack_extra:NUMBER heart_recv_time:NUMBER "
                        "heart_refill_price:NUMBER mailbox_config:STRING quest_config:STRING spin_config:STRING "
                        "level_race_config:STRING skin_config:STRING ranking_config:STRING ");

    // What the template tool prints is the game's own.
    EXPECT_EQ(RemoteConfigModel::FromAssets(assets).ExportToJson(), exported.Dump());
}

// Until the service has a text of its own for a level key, the key reads as the level that the game ships; an empty
// text of the service's stands.
TEST_F(RemoteConfigTest, TheLevelKeysReadAsTheShippedLevelsUntilTheServiceHasTheirs)
{
    SetRemote({{"level_campaign_00002", R"({"vs":9})"}, {"level_campaign_build_version_required", ""}});
    Start();
    const FirebaseManager& firebase = *FirebaseManager::Instance();
    const LevelList& levels = Progress().configModel.listLevel;
    using enum RemoteConfigKey;

    EXPECT_EQ(firebase.GetRemoteConfigString(level_campaign_00001), levels[0].ToJson().Dump());
    // Keys count levels from 1 and the list from 0, so level 600 is at index 599.
    EXPECT_EQ(firebase.GetRemoteConfigString(level_campaign_00600), levels[599].ToJson().Dump());
    EXPECT_EQ(firebase.GetRemoteConfigString(Offset(level_campaign_00001, 1)), R"({"vs":9})");
    EXPECT_EQ(firebase.GetRemoteConfigString(level_campaign_build_version_required), "");

    const std::optional<Json> versions = Json::Parse(firebase.GetRemoteConfigString(level_campaign_version));
    ASSERT_TRUE(versions);
    EXPECT_EQ(versions->ItemsOrNone().size(), 600);
    EXPECT_EQ(versions->ItemsOrNone()[599], Json(levels[599].version));

    // A level taken from the service leaves the default as the game shipped it.
    const std::string shipped = firebase.GetRemoteConfigString(level_campaign_00001);
    // Changes the level in the game's list only; a default built from that list at each read would
    // change along with it.
    Progress().configModel.listLevel[0].timeLimit += 5;
    EXPECT_EQ(firebase.GetRemoteConfigString(level_campaign_00001), shipped);
}

TEST_F(RemoteConfigTest, AnEditedTemplateChangesTheGameOnItsNextStartAndOutlastsABrokenOne)
{
    Start();
    EXPECT_EQ(Manager().configModel.levelCheckNewVersion, 999);
    const std::string exported = FirebaseManager::Instance()->remoteConfigModel.ExportToJson();
    folder.Write("services/remote_config.json",
                 ReplaceAll(exported, R"("heart_max_stack":{"defaultValue":{"value":"5")",
                            R"("heart_max_stack":{"defaultValue":{"value":"9")"));
    // A running game does not pick up the edited file, however long it waits; the next start does.
    Wait(5);
    EXPECT_EQ(Wallet().GetHeartMaxStack(), 5);

    Start();
    EXPECT_EQ(Wallet().GetHeartMaxStack(), 9);
    // Values that were not edited come through the exported file unchanged.
    EXPECT_EQ(Progress().configModel.humanMoveTimeStep, 0.02f);

    folder.Write("services/remote_config.json", "{ oops");
    Start();
    // With an unreadable file the last good values stay in force, 9 here. Only when the file is
    // gone does the shipped 5 return.
    EXPECT_EQ(Wallet().GetHeartMaxStack(), 9);

    std::filesystem::remove(folder.Path() / "services/remote_config.json");
    Start();
    EXPECT_EQ(Wallet().GetHeartMaxStack(), 5);
}

TEST_F(RemoteConfigTest, AValueOutOfRangeIsIgnoredAndTheOthersStillLand)
{
    // Each value meets a different rule: too small, negative, not finite, not a number, a fraction
    // for a whole number, and a negative that is allowed. The first four leave the defaults in
    // place.
    SetRemote({{"heart_max_stack", "0"},
               {"heart_refill_price", "-1"},
               {"keep_playing_price", "inf"},
               {"human_move_space_step", "many"},
               {"win_streak_gold_4_value", "77.9"},
               {"level_unlock_challenge", "-1"}});
    Start();

    EXPECT_EQ(Wallet().configModel.heartMaxStack, 5);
    EXPECT_EQ(Wallet().configModel.heartRefillPrice, 700);
    EXPECT_EQ(Progress().configModel.keepPlayingPrice, 900);
    EXPECT_EQ(Progress().configModel.humanMoveSpaceStep, 0.125f);
    // The fraction is cut off, not rounded: 77.9 becomes 77. The key counts from 1, so its 4 is
    // index 3.
    EXPECT_EQ(Progress().configModel.winStreakGoldValue[3], 77);
    EXPECT_EQ(TutorialManager::Instance()->GetLevelUnlockQuest(QuestType::PlayChallenge), -1);
    EXPECT_THAT(log, Contains(HasSubstr("heart_refill_price is out of range")));
}

TEST_F(RemoteConfigTest, AFeatureTextIsAppliedOnlyWhenItIsSound)
{
    SetRemote({{"quest_config", R"({"n":1})"},
               {"spin_config", "null"},
               {"skin_config", "{"},
               {"ranking_config", R"({"n":2})"}});
    Start();

    using enum RemoteConfigKey;
    // The columns are the key, whether the reader takes the text, and what ReadRemoteText returns.
    // A null text takes nothing and still returns true. An absent text, broken JSON, or a text
    // that the reader turns down, such as n = 2, returns false.
    const std::tuple<RemoteConfigKey, bool, bool> cases[] = {{quest_config, true, true},
                                                             {spin_config, false, true},
                                                             {mailbox_config, false, false},
                                                             {skin_config, false, false},
                                                             {ranking_config, false, false}};
    for (const auto& [key, isApplied, tellsListeners] : cases) {
        // Starts afresh for each key, so a reader that is not called leaves it false.
        bool wasApplied = false;
        EXPECT_EQ(FirebaseManager::Instance()->ReadRemoteText(
                      key, [&](const Json& json) { return wasApplied = json["n"] == Json(1); }),
                  tellsListeners)
            << KeyText(key);
        EXPECT_EQ(wasApplied, isApplied) << KeyText(key);
    }
}

TEST_F(RemoteConfigTest, ANewerBuildIsOfferedAndOnlyAWebLinkGetsAButton)
{
    Start();
    Manager().CheckNewVersion();
    EXPECT_THAT(Popups(), IsEmpty());

    SetRemote({{"build_version_code", "1000"}});
    for (const std::string link : {"", "file:///bin/sh", "https://example.org/mivora"}) {
        Start();
        // Set after the start, on the manager that the check then uses.
        Manager().configModel.linkUrlCHPlay = link;
        Manager().CheckNewVersion();
        Wait(0.3);
        EXPECT_EQ(IsShown("btnGoToStore"), link.starts_with("https"));
        // The device applies the same rule by itself, so a link it would refuse never has a
        // button.
        EXPECT_EQ(static_cast<bool>(Services().device.OpenLink(link)), link.starts_with("https"));
    }
}

}
