/*
 * Drives the whole game through the test fixture and checks what is kept of a player's progress.
 * Most tests follow one path: write the saved records, call Start so that the game reads them, act
 * through Progress() or the screen, then compare the data model, the reported user properties or
 * the logged events. Records must be written before Start. A further Start within a test begins
 * the game anew on what was saved, which is how several tests show that a value lasts or that a
 * charge is made only once.
 */
#include "BaseGame/Firebase/FirebaseManager.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/Models/LevelRemoteModel.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

class ProgressTest : public GameFixture {};

}

TEST_F(ProgressTest, PassingALevelIsReported)
{
    Start();
    // The argument is an index counted from 0 for the level to play next, which is also the
    // number, counted from 1, of the level just won. Hence the player stands at level 9, in the
    // groups 6-10 and 1-50, while the event names level 8.
    Progress().SavePassLevel(8);
    EXPECT_EQ(fmt::format("{} {} {}", UserProperty("Level"), UserProperty("group_5"), UserProperty("group_50")),
              "9 6-10 1-50");
    EXPECT_THAT(Events("af_level_achieved"), ElementsAre(R"({"level":"8","af_quantity":"1"})"));
}

// A record edited by hand may select a level below the furthest one; winning it moves the selection on only.
TEST_F(ProgressTest, WinningALevelBelowTheFurthestKeepsTheFurthest)
{
    WriteRecord("ShopDbModel", R"({"removeAd":true})");
    WriteRecord("GameplayDbModel", R"({"levelSelected":11,"levelHighest":30})");
    // Each lesson is marked as shown, so that none stands over the board while the level is
    // played.
    Json lessons = Json::Members();
    for (const char* lesson : {"GraySeat", "BoosterTime", "BoosterJump", "BoosterArea", "BoosterPre", "WinStreak"})
        lessons.Set(fmt::format("tut{}Status", lesson), Json(true));
    WriteRecord("TutorialDbModel", lessons.Dump());
    Start();
    Wait(1);
    PlayOfferedLevelAndClaim();

    // The won level 11 moves the selection to 12, and 30 stays. The reported level follows the
    // furthest one: 30 + 1 = 31.
    EXPECT_EQ(Progress().dataModel.levelSelected, 12);
    EXPECT_EQ(Progress().dataModel.levelHighest, 30);
    EXPECT_EQ(UserProperty("Level"), "31");

    // A direct save sets the furthest level even when it is lower, here from 30 to 20. It does not
    // take the greater of the two.
    Progress().SavePassLevel(20);
    EXPECT_EQ(Progress().dataModel.levelHighest, 20);
}

TEST_F(ProgressTest, AnAbandonedLevelCostsAHeartAndTheStreakOnce)
{
    Start();
    // Six points allow tier 1 to be claimed once; the repeat and tier 2 are both refused.
    Progress().AddWinStreakPoint(6);
    EXPECT_TRUE(Progress().ClaimWinStreakReward(1));
    EXPECT_FALSE(Progress().ClaimWinStreakReward(1));
    EXPECT_FALSE(Progress().ClaimWinStreakReward(2));
    // Left set when the game starts again, this flag marks a level that was cut off. The first
    // Start below charges for it and the second must find nothing more to charge: a second charge
    // would leave 3 hearts, not 4.
    Progress().SetPlayingLevel(true);

    Start();
    Start();
    EXPECT_EQ(Wallet().dataModel.heart, 4);
    EXPECT_EQ(Progress().dataModel.winStreakTimePoint, 0);
    EXPECT_THAT(Progress().dataModel.listWinStreakRewardStatus, testing::Each(false));
}

TEST_F(ProgressTest, AdCountsStartOverAtLocalMidnightAndNotWhenTheClockGoesBack)
{
    // In a POSIX zone string the offset counts westwards, so JST-9 is nine hours ahead of UTC.
    // tzset makes the C library take up the changed variable.
    setenv("TZ", "JST-9", 1);
    tzset();
    // 23:59:50 on New Year's Eve in Tokyo.
    settings.now = 1'798'729'190;
    Start();
    Progress().ChangeADsBoosterUsed(BoosterIndex::Area, 2);
    // Eight seconds lead to 23:59:58, still the same day. The next three pass midnight to
    // 00:00:01, and only then is the count 0.
    Wait(8);
    EXPECT_EQ(Progress().GetADsBoosterUsed(BoosterIndex::Area), 2);
    Wait(3);
    EXPECT_EQ(Progress().GetADsBoosterUsed(BoosterIndex::Area), 0);

    Progress().ChangeADsKeepPlayingUsed(1);
    driver->MoveClock(-86'400);
    Wait(2);
    EXPECT_EQ(Progress().dataModel.adsKeepPlayingUsed, 1);
}

TEST_F(ProgressTest, ARecordOfAnotherVersionOrDamagedIsRepairedAndSaved)
{
    // A day still to come, so that the counts of the day are not started over.
    WriteRecord("GameplayDbModel", R"({"levelSelected":-3,"levelHighest":-1,"winStreakPoint":4,
        "listWinStreakRewardStatus":[true],"listADsBoosterUsed":[1,2],"listADsBoosterPreUsed":[1,2,3,4],
        "year":3000,"dayOfYear":1})");
    Start();
    const GameplayDbModel& data = Progress().dataModel;
    EXPECT_EQ(data.levelSelected, 0);
    EXPECT_EQ(data.levelHighest, 0);
    // One flag for each gold tier, so that claiming any tier is safe; what was claimed stays claimed.
    EXPECT_THAT(data.listWinStreakRewardStatus, ElementsAre(true, false, false, false));
    EXPECT_FALSE(Progress().ClaimWinStreakReward(0));
    // A list that is too short is filled up with zeros, and the list of four comes back as it was
    // written.
    EXPECT_THAT(data.listADsBoosterUsed, ElementsAre(1, 2, 0));
    EXPECT_THAT(data.listADsBoosterPreUsed, ElementsAre(1, 2, 3, 4));

    // Reading the record after Quit shows that the repair reached the saved file and not just the
    // model in memory.
    Quit();
    EXPECT_EQ(ReadRecord("GameplayDbModel")["listWinStreakRewardStatus"].Dump(), "[true,false,false,false]");
    EXPECT_EQ(ReadRecord("GameplayDbModel")["levelSelected"].Dump(), "0");
}

TEST_F(ProgressTest, AFirstStartReportsTheFirstLevelAndANegativeLevelIsTheFirst)
{
    Start();
    EXPECT_EQ(fmt::format("{} {} {} {} {} {}", UserProperty("Level"), UserProperty("group_5"), UserProperty("group_10"),
                          UserProperty("group_20"), UserProperty("group_50"), UserProperty("winstreak")),
              "1 1-5 1-10 1-20 1-50 0");
    // The level is moved to 5 first, so that the 0 checked below can only come from the negative
    // save and not from the fresh start.
    Progress().SavePassLevel(5);
    Progress().SavePassLevel(-1);
    EXPECT_EQ(Progress().dataModel.levelSelected, 0);
    EXPECT_EQ(Progress().dataModel.levelHighest, 0);
}

TEST_F(ProgressTest, TheCampaignComesFromItsFilesAndPlaysOnPastItsEnd)
{
    // A returning player on the home screen: start-up reads the one level that the map shows, and no other.
    WriteRecord("GameplayDbModel", R"({"levelSelected":6,"levelHighest":6})");
    Start();
    Wait(2);
    const LevelList& levels = Progress().configModel.listLevel;
    ASSERT_GT(levels.size(), 7u);
    EXPECT_EQ(levels.LoadedCount(), 1u);
    // Addresses are compared, so the call must hand out the list's own entry. The count stays at 1
    // because level 6 is the one already loaded.
    EXPECT_EQ(&Progress().GetLevelConfig(6), &levels[6]);
    EXPECT_EQ(levels.LoadedCount(), 1u);

    EXPECT_EQ(&Progress().GetLevelConfig(0), &levels.front());
    // An index equal to the size is the first one past the end, and it leads back to the middle of
    // the list: with 100 levels, index 100 would give the entry at 50.
    EXPECT_EQ(&Progress().GetLevelConfig(static_cast<int32_t>(levels.size())), &levels[levels.size() / 2]);
    EXPECT_FALSE(levels.front().listPosLink.empty());
}

TEST_F(ProgressTest, ANewerRemoteLevelIsTakenOnlyWhenSoundAndAllowedForThisBuild)
{
    Start();
    LevelCfModel remote = Progress().configModel.listLevel.front();
    const int32_t fileVersion = remote.version;
    remote.version = fileVersion + 1;
    remote.timeLimit = 321;
    // One cell fewer than the width and height of the level call for.
    LevelCfModel broken = remote;
    broken.listMapPos.pop_back();

    // The game is build 1. The version list runs past the levels, and the shortest list decides how far to look.
    const std::string versions = fmt::format("[{},7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7]", fileVersion + 1);
    // Only 321 stands for a remote level that is taken. The 320 of the other rows is never
    // compared itself: for them the loop expects the limit that stood before the reload.
    const struct {
        std::string_view what;
        std::string required;
        std::string level;
        int32_t timeLimit;
    } cases[] = {
        {"a build too old for it", "[2]", remote.ToJson().Dump(), remote.timeLimit - 1},
        {"a level that breaks its board", "[1]", broken.ToJson().Dump(), remote.timeLimit - 1},
        {"no level at all", "[1]", "[1,2]", remote.timeLimit - 1},
        {"no remote level: the configured one stays", "[1]", "", remote.timeLimit - 1},
        {"a sound level for this build", "[1]", remote.ToJson().Dump(), 321},
        {"an empty list of builds: no level is read", "", remote.ToJson().Dump(), remote.timeLimit - 1},
    };
    for (const auto& [what, required, level, timeLimit] : cases) {
        SetRemote({{"level_campaign_version", versions},
                   {"level_campaign_build_version_required", required},
                   {"level_campaign_00001", level}});
        Start();
        // Read after Start and before the reload, so that each row is judged by what its own
        // reload changes.
        const int32_t before = Progress().configModel.listLevel.front().timeLimit;
        Progress().ReloadLevelRemote();
        const LevelCfModel& first = Progress().configModel.listLevel.front();
        EXPECT_EQ(first.timeLimit, timeLimit == 321 ? 321 : before) << what;
        // Whichever level is in place needs one entry of links for each cell, because the path
        // search looks up the neighbours by cell index.
        EXPECT_EQ(first.listPosLink.size(), first.listMapPos.size()) << what;
    }
}

TEST_F(ProgressTest, EventsInsideACampaignLevelCarryTheLevelBeingPlayed)
{
    // Past the intro levels, which start without the level-start popup.
    WriteRecord("GameplayDbModel", R"({"levelSelected":5,"levelHighest":5})");
    WriteRecord("ShopDbModel", R"({"removeAd":true})");
    Start();
    Wait(2);
    EXPECT_EQ(Progress().GetLevelLogFirebaseEvent(), "6");

    GameUIGameplayCtrl::Instance()->PlayCampaign();
    Wait(0.5);
    driver->Tap("btnPlay");
    Wait(1);
    ASSERT_TRUE(GameUIGameplayCtrl::Instance()->IsActive());
    // A win saves the next level while the level screen still shows the one just won.
    Progress().SavePassLevel(6);
    EXPECT_EQ(Progress().GetLevelLogFirebaseEvent(), "6");

    GameUIGameplayCtrl::Instance()->BackHome();
    Wait(1);
    // Back on the home screen the number follows the saved index again: 6 + 1 = 7.
    EXPECT_EQ(Progress().GetLevelLogFirebaseEvent(), "7");
}

}
