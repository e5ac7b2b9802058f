/*
 * Feeds kept inputs through Fuzz::Feed and checks the outcome it reports. The record, cloud and
 * remote cases put a key on the first line and the payload after the newline, while the level
 * cases pass bare level text. The parameterized suite expects its inputs to be taken, started and
 * played; the other tests cover how Split finds a key, which highest level a cloud copy leaves,
 * and that a broken level is refused.
 */
#include "Engine/Assets.h"
#include "Engine/Core/Strings.h"
#include "Fuzz/Door.h"
#include "Gameplay/LevelDesign/LevelFiles.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace YmoGames::Tests {

namespace {

using namespace Mivora;

struct Case {
    const char* name;
    const char* door;
    std::string bytes;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case prints its name and not
// its bytes.
void PrintTo(const Case& kept, std::ostream* out)
{
    *out << kept.name;
}

std::string FirstLevel()
{
    return ReadRequiredFile(Assets::DefaultRoot() / CampaignLevelPath(1));
}

class DoorTest : public testing::TestWithParam<Case> {};

// Whatever each door lets in, the game starts on it, plays a level and starts again on what it saved.
TEST_P(DoorTest, LeavesTheGamePlayable)
{
    const Fuzz::Outcome outcome = Fuzz::Feed(GetParam().door, GetParam().bytes);
    EXPECT_TRUE(outcome.taken);
    EXPECT_TRUE(outcome.started);
    EXPECT_TRUE(outcome.played);
}

// Each case name becomes the end of a test name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kept, DoorTest,
                         testing::Values(Case{"BrokenRecord", "record", "CurrencyDbModel\n{\"gold\":"},
                                         Case{"RecordOfTheWrongKind", "record", "GameplayDbModel\n[1,2,3]"},
                                         Case{"BrokenCloudCopy", "cloud", "CurrencyCloudModel\n{\"g\":[}"},
                                         Case{"RemoteLevel", "remote", "level_campaign_00001\n" + FirstLevel()},
                                         Case{"RemoteFeatureThatIsNoJson", "remote", "quest_config\n{\"listQuest\":"},
                                         Case{"ShippedLevel", "level", FirstLevel()}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(DoorKeysTest, ComeFromTheGameItself)
{
    EXPECT_GE(Fuzz::RecordKeys().size(), 17u);
    EXPECT_GT(Fuzz::RecordKeys().size(), Fuzz::CloudKeys().size());
    EXPECT_EQ(Fuzz::Split("GameplayCloudModel\n{}", Fuzz::CloudKeys()).key, "GameplayCloudModel");
    // A first line that names no key still reaches one.
    const Fuzz::Input other = Fuzz::Split("Gameplay\n{}", Fuzz::CloudKeys());
    EXPECT_NE(std::ranges::find(Fuzz::CloudKeys(), other.key), Fuzz::CloudKeys().end());
    EXPECT_EQ(other.data, "{}");
}

TEST(DoorCloudTest, RestoresTheCloudCopyOntoAWipedDevice)
{
    EXPECT_EQ(Fuzz::Feed("cloud", "MailboxCloudModel\n{}").levelHighest, 30);
    EXPECT_EQ(Fuzz::Feed("cloud", "GameplayCloudModel\n{\"ls\":40,\"lh\":40}").levelHighest, 40);
}

TEST(DoorLevelTest, RefusesWhatIsNoLevel)
{
    EXPECT_FALSE(Fuzz::Feed("level", "{\"seats\":").taken);
    // The first 40 characters of a level that is accepted whole, so only the cut can cause the
    // refusal.
    EXPECT_FALSE(Fuzz::Feed("level", FirstLevel().substr(0, 40)).taken);
}

}

}
