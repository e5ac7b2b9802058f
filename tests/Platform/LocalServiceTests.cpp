#include "Platform/Analytics/EventJournal.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

class LocalServiceTest : public GameFixture {};

}

TEST_F(LocalServiceTest, ThePasswordIsMadeOnceAndStandsNowhereButInTheSettings)
{
    folder.Write("config/settings.json", R"({"developerDevices":["abc"]})");
    Start();
    Manager().SaveDataToCloud();
    Wait(1);
    const std::string password = Services().settings.accountPassword;
    Start();

    EXPECT_EQ(password.size(), 32u);
    EXPECT_EQ(Services().settings.accountPassword, password);
    EXPECT_THAT(Services().settings.developerDevices, ElementsAre("abc"));
    EXPECT_THAT(log, Not(Contains(HasSubstr(password))));
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder.Path()))
        EXPECT_EQ(ReadFile(file.path()).find(password) != std::string::npos, file.path().filename() == "settings.json")
            << file.path();

    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(folder.Path() / "config/settings.json").permissions(),
              perms::owner_read | perms::owner_write);
}

TEST_F(LocalServiceTest, TheCloudStaysShutToAWrongPassword)
{
    Start();
    Progress().SavePassLevel(20);
    Manager().SaveDataToCloud();
    Wait(1);
    Quit();
    const std::string copy = ReadFile(CloudPath("GameplayCloudModel"));
    std::filesystem::remove_all(folder.Path() / "data");

    for (const char* settingsFile : {R"({"accountPassword":"guess"})", "{ broken"}) {
        folder.Write("config/settings.json", settingsFile);
        Start();
        Manager().SaveDataToCloud();
        Wait(1);
        EXPECT_EQ(Progress().dataModel.levelHighest, 0);
        EXPECT_EQ(ReadFile(CloudPath("GameplayCloudModel")), copy);
        EXPECT_EQ(ReadFile("config/settings.json"), settingsFile);
    }

    std::string answer;
    Services().cloudSave.Load("GameplayCloudModel", [&](const auto& result) { answer = result.Message(); });
    Wait(0.1);
    EXPECT_EQ(answer, "nobody is signed in");
}

TEST_F(LocalServiceTest, AFullJournalIsRotated)
{
    folder.Write("services/events.jsonl", std::string(Platform::EventJournal::MaxBytes - 10, '\n'));
    Start();
    Quit();

    EXPECT_EQ(ReadFile("services/events.1.jsonl").size(), Platform::EventJournal::MaxBytes - 10);
    EXPECT_THAT(Events("af_event_launch_app"), ElementsAre(R"({"app_open":"1","af_quantity":"1"})"));
    EXPECT_EQ(Events("app_open").size() + Events("app_close").size(), 2u);
}

}
