/*
 * Starts the game against local and cloud records that disagree, and against services that fail,
 * hang or answer late, and checks which data wins. Most conflict tests first put the cloud ahead
 * of the device, then start up to the question and tap one answer. The helpers share one
 * expectation of a finished start: full progress, no popup, and the level and gold of the chosen
 * side. Outages and the offline marker are set or lifted between steps, so their order decides
 * which call is hit.
 */
#include "Features/Profile/ProfileManager.h"
#include "GameUI/PopupController.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

using Kind = Platform::Outage::Kind;

class StartUpJourney : public GameFixture {
protected:
    // The cloud then holds level 21 with 500 gold, and the device level 6 with 70.
    void PutCloudAhead()
    {
        Start();
        Progress().SavePassLevel(20);
        // The cloud copy is saved in the middle of a level, so a restore that charged a heart for
        // an abandoned level would be noticed.
        Progress().SetPlayingLevel(true);
        Wallet().ChangeGold(500, CurrencyUsePos::tool_cheat);
        Manager().SaveDataToCloud();
        Wait(1);
        Progress().SavePassLevel(5);
        Progress().SetPlayingLevel(false);
        Wallet().ChangeGold(-430, CurrencyUsePos::tool_cheat);
        Quit();
    }

    void ReachConflict()
    {
        Launch();
        Wait(2);
        ASSERT_THAT(Popups(), ElementsAre("PopupReplaceCloudDataCtrl"));
        // The start stands at 50 until the player answers; a finished one reads 101.
        EXPECT_EQ(Manager().initProgress, 50);
    }

    void Choose(std::string_view button)
    {
        // Tapped twice on purpose: an impatient second press must not run the choice again.
        driver->Tap(button);
        driver->Tap(button);
        Wait(1);
    }

    void ExpectRunningWith(int levelHighest, int64_t gold)
    {
        EXPECT_EQ(Manager().initProgress, 101);
        EXPECT_THAT(Popups(), IsEmpty());
        EXPECT_EQ(ReadRecord("GameplayDbModel")["levelHighest"], Json(levelHighest));
        EXPECT_EQ(Wallet().dataModel.gold, gold);
    }

    // Reads the stored cloud file itself and not the game's view of it. The file must exist and be
    // valid JSON, because the result of the parse is used unchecked.
    Json CloudLevel() const { return (*Json::Parse(ReadFile(CloudPath("GameplayCloudModel"))))["lh"]; }
};

}

TEST_F(StartUpJourney, WithoutACloudCopyOrWithOneThatIsNotAheadTheDeviceKeepsItsOwn)
{
    Start();
    ExpectRunningWith(0, 0);
    EXPECT_EQ(TextOf("txtUserId"), "UID: " + Manager().playerId);

    Progress().SavePassLevel(3);
    Manager().SaveDataToCloud();
    Wait(1);
    // The cloud has the same level but not these 9 gold. An equal level is not ahead, so the
    // device keeps its gold and no question comes.
    Wallet().ChangeGold(9, CurrencyUsePos::tool_cheat);
    Start();
    ExpectRunningWith(3, 9);
}

TEST_F(StartUpJourney, AfterAWipeTheCloudCopyComesBackWithoutAQuestionOrAPenalty)
{
    PutCloudAhead();
    // Only the device's records go; the cloud copy lies outside this folder and survives.
    std::filesystem::remove_all(folder.Path() / "data");
    Start();
    ExpectRunningWith(20, 500);
    EXPECT_EQ(Wallet().dataModel.heart, 5);
}

TEST_F(StartUpJourney, ThePlayerChoosesTheCloudAlsoWhenOnlyTheDeveloperRecordIsLost)
{
    PutCloudAhead();
    // One missing record must not make the device look wiped, or its progress would be replaced
    // without asking.
    std::filesystem::remove(folder.Path() / "data/SFGuest_CheatDbModel.json");
    ReachConflict();
    EXPECT_EQ(TextOf("txtLevel1") + TextOf("txtLevel2"), "Level 6Level 21");
    EXPECT_EQ(TextOf("txtTime2"), "2026-06-17 12:00:00");

    Choose("btnKeepCloud");
    ExpectRunningWith(20, 500);
}

TEST_F(StartUpJourney, ThePlayerChoosesTheDeviceAndItIsUploadedOnce)
{
    PutCloudAhead();
    ReachConflict();
    // Cleared after the conflict is reached, so that the count below sees only the uploads made by
    // the choice.
    log.clear();
    Choose("btnKeepLocal");

    ExpectRunningWith(5, 70);
    EXPECT_EQ(CloudLevel(), Json(5));
    EXPECT_EQ(std::ranges::count(log, "CloudSaveManager: GameplayCloudModel => Done"), 1);
}

TEST_F(StartUpJourney, ARestoreThatCannotLoadEveryRecordChangesNone)
{
    PutCloudAhead();
    // The text cannot be loaded as this record's value. The other cloud records are fine, yet none
    // of them may be applied: the device stays at 5 and 70.
    folder.Write(CloudPath("ShopCloudModel"), R"({"ra":"yes"})");
    ReachConflict();
    Choose("btnKeepCloud");

    ExpectRunningWith(5, 70);
    EXPECT_THAT(TextOf("txtMsg"), HasSubstr("could not be loaded"));
}

TEST_F(StartUpJourney, ARecordNeverUploadedStaysAndADamagedOneIsRepaired)
{
    PutCloudAhead();
    const std::string name = ReadRecord("ProfileDbModel")["username"].TextOr("");
    std::filesystem::remove(CloudPath("ProfileCloudModel"));
    // Unlike a value of the wrong type, these can be read and repaired: -8 gold becomes 0 and the
    // empty booster list is filled to 2 of each.
    folder.Write(CloudPath("CurrencyCloudModel"), R"({"g":-8,"lb":[]})");
    ReachConflict();
    Choose("btnKeepCloud");

    ExpectRunningWith(20, 0);
    EXPECT_EQ(ProfileManager::Instance()->dataModel.username, name);
    EXPECT_EQ(ReadRecord("CurrencyDbModel")["listBooster"].Dump(), "[2,2,2]");
}

TEST_F(StartUpJourney, AFailedUploadClosesItsOverlayAndTellsThePlayer)
{
    PutCloudAhead();
    outages["cloud.save/Currency"] = {};
    ReachConflict();
    Choose("btnKeepLocal");

    ExpectRunningWith(5, 70);
    EXPECT_THAT(TextOf("txtMsg"), HasSubstr("could not be saved"));
    // Only the currency upload fails, but the level in the cloud must stay as it was too.
    EXPECT_EQ(CloudLevel(), Json(20));
}

TEST_F(StartUpJourney, NoServiceThatFailsHangsOrIsLateKeepsTheGameFromRunning)
{
    const char* steps[] = {"accounts.initialize",
                           "accounts.sign",
                           "analytics.check",
                           "remoteConfig.setDefaults",
                           "messaging.token",
                           "remoteConfig.fetch",
                           "remoteConfig.activate",
                           "mediation.initialize",
                           "mobileAds.initialize",
                           "cloud.load",
                           ""};
    for (const char* step : steps) {
        for (const Platform::Outage outage : {Platform::Outage{Kind::Fails}, {Kind::NeverAnswers}, {Kind::Slow, 7}}) {
            SCOPED_TRACE(fmt::format("{} {}", step, static_cast<int>(outage.kind)));
            outages = {{step, outage}};
            StartAtHome();
            // Longer than the 7 of the slow outage, so a late answer also arrives before the
            // checks.
            Wait(11);
            ExpectRunningWith(4, 0);
            // An activation that went wrong leaves the configurations as authored; anything else lets them land.
            const bool isActivated = std::string_view(step) != "remoteConfig.activate" && *step != '\0';
            EXPECT_EQ(Manager().configModel.levelCheckNewVersion, isActivated ? 999 : 50);
        }
    }
}

TEST_F(StartUpJourney, SavingWithoutAnAccountTriesToSignInAgainAndAResetReachesTheCloud)
{
    outages["accounts"] = {};
    Start();
    Progress().SavePassLevel(7);
    // The service comes back only after the start, so the save has to sign in by itself before it
    // can upload.
    outages.clear();
    Manager().SaveDataToCloud();
    Wait(1);
    EXPECT_EQ(CloudLevel(), Json(7));

    int callbacks = 0;
    outages["cloud"] = {};
    Manager().ResetData([&] { ++callbacks; });
    Wait(1);
    outages.clear();
    Manager().ResetData([&] { ++callbacks; });
    Wait(1);
    // The first reset ran without the cloud and must not report success; only the second one calls
    // back.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(CloudLevel(), Json(0));
}

TEST_F(StartUpJourney, ALateSignInAsksBeforeItUploadsOverACopyFurtherAhead)
{
    for (const char* choice : {"btnKeepLocal", "btnKeepCloud"}) {
        SCOPED_TRACE(choice);
        Quit();
        // Each round begins with neither device nor cloud data, so the first choice cannot
        // influence the second.
        for (const char* part : {"data", "services"})
            std::filesystem::remove_all(folder.Path() / part);
        PutCloudAhead();
        // With sign-in failing, the start cannot compare with the cloud and asks nothing. The
        // question has to come from the later save.
        outages["accounts.sign"] = {};
        Start();
        outages.clear();
        ASSERT_TRUE(Manager().playerId.empty());
        Manager().SaveDataToCloud();
        Wait(2);
        ASSERT_THAT(Popups(), ElementsAre("PopupReplaceCloudDataCtrl"));
        EXPECT_EQ(CloudLevel(), Json(20));
        Choose(choice);

        if (std::string_view(choice) == "btnKeepLocal") {
            ExpectRunningWith(5, 70);
            EXPECT_EQ(CloudLevel(), Json(5));
            continue;
        }
        // The screens were made from the records that the cloud's replace, so the game starts again from them.
        EXPECT_TRUE(driver->GetRuntime().WantsToRestart());
        EXPECT_EQ(ReadRecord("GameplayDbModel")["levelHighest"], Json(20));
        Start();
        ExpectRunningWith(20, 500);
        EXPECT_EQ(CloudLevel(), Json(20));
    }
}

TEST_F(StartUpJourney, ALateSaveThatCannotSeeTheCloudUploadsNothing)
{
    PutCloudAhead();
    outages["accounts.sign"] = {};
    Start();
    // Replacing the whole map lifts the sign-in outage and breaks loading in one step: the player
    // can be signed in, but what the cloud holds stays unknown. Uploading then could overwrite
    // level 20 with 5.
    outages = {{"cloud.load", {}}};
    Manager().SaveDataToCloud();
    Wait(2);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_THAT(TextOf("txtMsg"), HasSubstr("could not be saved"));
    EXPECT_EQ(CloudLevel(), Json(20));
}

TEST_F(StartUpJourney, GoingOfflineHoldsTheStartAndLaterTheGame)
{
    // The presence of the file alone takes the game offline, and removing it brings the network
    // back.
    folder.Write("services/offline", "");
    Launch();
    EXPECT_THAT(Popups(), ElementsAre("PopupNetworkErrorCtrl"));
    Wait(30);
    EXPECT_EQ(Manager().initProgress, 5);

    std::filesystem::remove(folder.Path() / "services/offline");
    Wait(2);
    ExpectRunningWith(0, 0);

    Wallet().ChangeHeart(-1);
    folder.Write("services/offline", "");
    // Gives the game time to notice that it is offline before the clock jumps.
    Wait(0.2);
    driver->MoveClock(1000);
    Wait(3);
    EXPECT_TRUE(PopupController::Instance()->HasPopupActive());
    // The jump is long enough to earn a heart back, but while the game is held it stays at 4. The
    // fifth comes only once the network returns.
    EXPECT_EQ(Wallet().dataModel.heart, 4);

    std::filesystem::remove(folder.Path() / "services/offline");
    Wait(2);
    EXPECT_EQ(Wallet().dataModel.heart, 5);
}

}
