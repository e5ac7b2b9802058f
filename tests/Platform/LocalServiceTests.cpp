/*
 * Runs the whole game on services kept in the test's folder, and checks what passwords, settings,
 * cloud progress and the event journal look like across restarts. A test typically uploads
 * progress, wipes some of the folders and starts again, so that whatever comes back must stem from
 * the folders left standing. Folders are wiped and settings written only while no game runs.
 */
#include "Platform/Analytics/EventJournal.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

class LocalServiceTest : public GameFixture {
protected:
    // Plays up to that level, saves the progress to the cloud and ends the game.
    void UploadProgress(int32_t levelHighest)
    {
        Start();
        Progress().SavePassLevel(levelHighest);
        Manager().SaveDataToCloud();
        // Gives the upload time to finish before the game ends.
        Wait(1);
        Quit();
    }

    void Wipe(std::initializer_list<const char*> folders) const
    {
        // A folder that does not exist is no error for remove_all.
        for (const char* name : folders)
            std::filesystem::remove_all(folder.Path() / name);
    }
};

}

TEST_F(LocalServiceTest, EveryInstallationSharesOnePasswordThatStandsNowhereInTheClear)
{
    folder.Write("config/settings.json", R"({"developerDevices":["abc"]})");
    Start();
    Manager().SaveDataToCloud();
    Wait(1);
    const std::string password = Manager().configModel.accountPassword;
    // An empty password would be found in every text, so the searches below would mean nothing;
    // the test stops here instead.
    ASSERT_FALSE(password.empty());

    EXPECT_EQ(Services().settings.accountPassword, "");
    // Shows that the settings file was read, so the empty password above does not come from a
    // failed load.
    EXPECT_THAT(Services().settings.developerDevices, ElementsAre("abc"));
    EXPECT_FALSE(Manager().playerId.empty());
    EXPECT_THAT(log, Not(Contains(HasSubstr(password))));
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder.Path()))
        EXPECT_EQ(ReadFile(file.path()).find(password), std::string::npos) << file.path();
}

TEST_F(LocalServiceTest, AReinstallFindsItsAccountAndAPasswordOfItsOwnKeepsWorking)
{
    UploadProgress(29);
    Wipe({"data", "config"});
    Start();
    // The local data is gone, so the 29 can only have come from the cloud.
    EXPECT_EQ(Progress().dataModel.levelHighest, 29);
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(folder.Path() / "config/settings.json").permissions(),
              perms::owner_read | perms::owner_write);

    // An installation whose first start made up a password of its own made its account with it.
    Quit();
    // The services go too, so that the next upload creates the account anew with the password
    // written below.
    Wipe({"data", "services"});
    folder.Write("config/settings.json", R"({"accountPassword":"made-up-long-ago"})");
    UploadProgress(12);
    Wipe({"data"});
    Start();
    EXPECT_EQ(Progress().dataModel.levelHighest, 12);
    EXPECT_EQ(ReadFile("config/settings.json"), R"({"accountPassword":"made-up-long-ago"})");
}

TEST_F(LocalServiceTest, TheCloudStaysShutToAWrongPasswordAndUnreadableSettingsAreLeftAlone)
{
    UploadProgress(20);
    // Taken before the start with the wrong password, to prove later that its save did not touch
    // the cloud's file.
    const std::string copy = ReadFile(CloudPath("GameplayCloudModel"));
    Wipe({"data"});

    const std::string wrong = R"({"accountPassword":"guess"})";
    folder.Write("config/settings.json", wrong);
    Start();
    Manager().SaveDataToCloud();
    Wait(1);
    EXPECT_EQ(Progress().dataModel.levelHighest, 0);
    EXPECT_EQ(ReadFile(CloudPath("GameplayCloudModel")), copy);
    EXPECT_EQ(ReadFile("config/settings.json"), wrong);

    // Starts out empty, so a callback that never comes fails the comparison as well.
    std::string answer;
    Services().cloudSave.Load("GameplayCloudModel", [&](const auto& result) { answer = result.Message(); });
    Wait(0.1);
    EXPECT_EQ(answer, "nobody is signed in");

    // Settings that cannot be read are left for their owner, and the password that every installation shares still
    // opens the account.
    Quit();
    Wipe({"data"});
    folder.Write("config/settings.json", "{ broken");
    Start();
    EXPECT_EQ(Progress().dataModel.levelHighest, 20);
    EXPECT_EQ(ReadFile("config/settings.json"), "{ broken");
}

TEST_F(LocalServiceTest, AFullJournalIsRotated)
{
    // Ten bytes short of the limit, so the first events no longer fit and the old content has to
    // move aside whole.
    folder.Write("services/events.jsonl", std::string(Platform::EventJournal::MaxBytes - 10, '\n'));
    Start();
    Quit();

    EXPECT_EQ(ReadFile("services/events.1.jsonl").size(), Platform::EventJournal::MaxBytes - 10);
    EXPECT_THAT(Events("af_event_launch_app"), ElementsAre(R"({"app_open":"1","af_quantity":"1"})"));
    // Events reads the new journal alone, so both entries of this one run must have landed there
    // after the rotation.
    EXPECT_EQ(Events("app_open").size() + Events("app_close").size(), 2u);
}

}
