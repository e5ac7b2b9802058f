/*
 * Starts the game through the fixture, changes values through its managers, lets time pass and
 * reads the files back. The tests pin which members each listed record holds, when records are
 * written, and what is left when a write fails or a file is damaged. Several of them install
 * files.fails, a hook that is told the step and the path and answers whether that step fails;
 * assigning {} to files takes it out again.
 */
#include "BaseGame/Device/DeviceManager.h"
#include "Features/Profile/ProfileManager.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

class SavingTest : public GameFixture {};

// Joins the names with single spaces in stored order, so one string comparison catches a missing,
// extra or moved member. A value without members gives an empty string.
std::string MemberNames(const Json& json)
{
    std::string names;
    for (const auto& [name, value] : json.MembersOrNone())
        names += (names.empty() ? "" : " ") + name;
    return names;
}

}

TEST_F(SavingTest, SavedAndCloudRecordsHaveExactlyTheirMembersInOrder)
{
    Start();
    Manager().SaveDataToCloud();
    Wait(1);

    // A nullptr in the third place stands for a record without cloud members. Text that does not
    // parse falls back to an empty Json(), whose names join to the empty string that the loop then
    // expects.
    const std::tuple<std::string, const char*, const char*> records[] = {
        {"Device", "music sound vibration", nullptr},
        {"Localization", "language", nullptr},
        {"Cheat", "showCheat skipItAd skipRwAd", nullptr},
        {"Tutorial",
         "tutReviewGameStatus tutPlayCampaignStatus tutWinStreakStatus tutGraySeatStatus tutBoosterTimeStatus "
         "tutBoosterJumpStatus tutBoosterAreaStatus tutBoosterPreStatus tutDailyQuestStatus tutRouletteSpinStatus "
         "tutBuildSkinStatus tutLevelRaceStatus tutBattlePassStatus tutAfkRewardStatus tutBadgeLeagueStatus "
         "tutShopSpecialStatus tutEventSpinStatus tutChallengeStatus",
         "rg pc ws gs bt bj ba bp dq sw bs lr tt ar bl ss es cs"},
        {"Profile", "deviceId username avatar createdTime updatedTime", "di un av ct ut"},
        {"Currency",
         "gold ticket heart heartExtra heartRecoveryTime heartEndlessTime listBooster listBoosterUsed listBoosterPre "
         "listBoosterPreUsed",
         "g t h he hrt het lb lbu lp lpu"},
        {"Gameplay",
         "levelSelected levelHighest retryCount isPlayLevel winStreakPoint listWinStreakRewardStatus "
         "winStreakTimePoint year dayOfYear adsKeepPlayingUsed adsX2RewardUsed boosterAreaADsCappingTime "
         "listADsBoosterUsed listADsBoosterPreUsed",
         "ls lh rc ip ws wsr wt y dy aku axu bac abu apu"},
        {"Challenge", "levelCrazySelected listLevelCrazyStatus levelNightmareSelected listLevelNightmareStatus",
         "cs lc ns ln"},
        {"Shop",
         "removeAd listShopPackStatus listGoldPackStatus specialPackStartTime listSpecialPackStatus dayNow weekNow "
         "monthNow yearNow createdTime numbInterShow numbRewardShow numbIAPDone",
         "ra sp gp spt sps d w m y ct nis nrs nia"},
        {"Roulette", "year dayOfYear spinToday spinBonus spinBonusCounter", "y dy st sb sc"},
        {"Mailbox", "listMailVersionStatus", "mvs"},
        {"AfkReward", "year dayOfYear afkRewardTime afkRewardADsIndex", "y dy rt rai"},
        {"BattlePass",
         "curSeason endTime passActive levelCompleted levelPoint bankPoint tempSeason tempPoint listFreeReward "
         "listPassReward",
         "cs et pa lc lp bp ts tp fr pr"},
    };
    for (const auto& [name, saved, cloud] : records) {
        EXPECT_EQ(MemberNames(ReadRecord(name + "DbModel")), saved);
        EXPECT_EQ(MemberNames(Json::Parse(ReadFile(CloudPath(name + "CloudModel"))).value_or(Json())),
                  cloud ? cloud : "");
    }
    EXPECT_EQ(
        ReadFile(CloudPath("CurrencyCloudModel")),
        R"({"g":0,"t":0,"h":5,"he":false,"hrt":1781697600,"het":0,"lb":[2,2,2],"lbu":[0,0,0],"lp":[1,1,1],"lpu":[0,0,0]})");
    EXPECT_EQ(ReadFile("data/SFGuest_LocalizationDbModel.json"), R"({"language":10})");
}

TEST_F(SavingTest, ABurstOfChangesCostsOneWriteAndAStepWritesOneRecord)
{
    StartAtHome();
    int writes = 0;
    // Counts but never fails a step: the comparison adds 1 on a write, then the comma operator
    // drops that result and returns false.
    files.fails = [&](std::string_view step, const auto&) { return writes += step == "write", false; };

    for (int i = 0; i < 3; ++i)
        Wallet().ChangeTicket(1);
    Progress().AddRetryCount();
    // More than one record is waiting by now, yet a single fixed step writes only the wallet's,
    // with the three changes merged into ticket 3.
    driver->GetRuntime().RunFrame(FrameClock::FixedStep);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(ReadRecord("CurrencyDbModel")["ticket"], Json(3));

    // The tickets count for the league too, whose record is the second.
    Wait(0.5);
    EXPECT_EQ(writes, 3);
    // The hook refers to the local writes, so it has to go before the test body ends.
    files = {};
}

TEST_F(SavingTest, WhicheverStepOfASaveFailsTheFileIsWhollyOldOrWhollyNew)
{
    Start();
    constexpr int Steps = 5;
    // Each round lets one more step succeed. With failing from 0 to 3 the file keeps the old gold;
    // at 4 the new gold is already in place although Save reports a failure; at 5 nothing fails. A
    // save that takes more or fewer than five steps breaks these expectations, so Steps must
    // follow it.
    for (int failing = 0; failing <= Steps; ++failing) {
        const Json before = ReadRecord("CurrencyDbModel");
        Wallet().dataModel.gold += 1;
        files.fails = [failing, step = 0](std::string_view, const auto&) mutable { return step++ == failing; };

        EXPECT_EQ(static_cast<bool>(Wallet().dataModel.Save()), failing == Steps);
        EXPECT_EQ(ReadRecord("CurrencyDbModel"), failing >= Steps - 1 ? WriteJson(Wallet().dataModel) : before)
            << failing;
    }
}

TEST_F(SavingTest, ARecordThatCannotBeWrittenHoldsNothingUpAndIsSavedOnceItCan)
{
    files.fails = [](std::string_view, const auto& path) {
        return path.string().find("TutorialDbModel") != std::string::npos;
    };
    Start();
    Wallet().ChangeTicket(4);
    // Going to the background has to bring the wallet to disk even though another record keeps
    // failing, and the log must mention the trouble once, not at every attempt.
    driver->SetBackground(true);
    EXPECT_EQ(ReadRecord("CurrencyDbModel")["ticket"], Json(4));
    EXPECT_EQ(std::ranges::count(log, "progress is not being saved: the disk is broken"), 1);

    files = {};
    driver->SetBackground(false);
    Wait(0.1);
    EXPECT_FALSE(ReadRecord("TutorialDbModel").IsNull());
}

TEST_F(SavingTest, AnUnreadableFileIsKeptBesideTheFirstRunValues)
{
    // A text cut short, a list in place of an object, words where a number belongs and a list
    // within a list. The rounds share one .bad file, so a later round has to replace what an
    // earlier one left.
    for (const char* content : {"{", "[]", R"({"gold":"plenty"})", R"({"listBooster":[[1]]})"}) {
        WriteRecord("CurrencyDbModel", content);
        Start();
        Quit();
        EXPECT_EQ(ReadFile("data/SFGuest_CurrencyDbModel.json.bad"), content);
        EXPECT_EQ(ReadRecord("CurrencyDbModel")["heart"], Json(5));
    }
}

TEST_F(SavingTest, OldAndDamagedRecordsAreRepaired)
{
    WriteRecord("TutorialDbModel",
                R"({"tutBoosterTimeStatus":true,"tutBoosterJumpStatus":true,"fromAnotherVersion":1})");
    WriteRecord(
        "CurrencyDbModel",
        R"({"gold":-5,"ticket":1e30,"heartRecoveryTime":-9223372036854775808,"heartEndlessTime":18446744073709551615,"listBooster":[-3],"listBoosterUsed":[0]})");
    WriteRecord("GameplayDbModel", R"({"levelSelected":-4,"levelHighest":2147483647,"listADsBoosterUsed":[1,2,3,4]})");
    WriteRecord("ProfileDbModel", R"({"username":"","avatar":999})");
    Start();
    // The stored 1e30 is cut to INT32_MAX, so one ticket more must stay at that limit and not
    // overflow.
    Wallet().ChangeTicket(1);
    Quit();

    const Json currency = ReadRecord("CurrencyDbModel");
    EXPECT_EQ(currency["gold"], Json(0));
    EXPECT_EQ(currency["ticket"], Json(INT32_MAX));
    EXPECT_EQ(currency["heartEndlessTime"], Json(LatestTime));
    // In listBooster the -3 is raised to 0 and the two missing entries take the first-run 2, which
    // gives [0,2,2].
    EXPECT_EQ(currency["listBooster"].Dump() + currency["listBoosterUsed"].Dump(), "[0,2,2][1,2,0]");

    const Json gameplay = ReadRecord("GameplayDbModel");
    EXPECT_EQ(gameplay["levelSelected"], Json(0));
    EXPECT_EQ(gameplay["levelHighest"], Json(GameplayManager::LastLevel));
    EXPECT_EQ(gameplay["listADsBoosterUsed"].ItemsOrNone().size(), 4u);
    EXPECT_EQ(gameplay["listWinStreakRewardStatus"].Dump(), "[false,false,false,false]");

    // An empty name is replaced by Player and a number from 500000 to 999999.
    EXPECT_THAT(ReadRecord("ProfileDbModel")["username"].TextOr(""), testing::MatchesRegex("Player[5-9][0-9]{5}"));
    EXPECT_LT(ReadRecord("ProfileDbModel")["avatar"].AsNumber(), 999);
}

TEST_F(SavingTest, AStartWithSoundRecordsWritesNothing)
{
    Start();
    Quit();
    // Only watches: a write fails the test and prints its path, but the step itself goes through.
    files.fails = [](std::string_view step, const auto& path) {
        EXPECT_NE(step, "write") << path;
        return false;
    };
    Start();
}

}
