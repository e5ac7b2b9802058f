/*
 * Checks the rules for a player's name when it is typed in the profile popup, loaded from a saved
 * record, and searched by a name pattern alone. The first two run the game through the fixture and
 * read the manager's live data, while the pattern test starts no game.
 */
#include "Engine/Core/Error.h"
#include "Features/Profile/ProfileManager.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

class ProfileTest : public GameFixture {
protected:
    static const std::string& Name() { return ProfileManager::Instance()->dataModel.username; }

    void Retype(std::string_view name)
    {
        driver->Tap("txtUsername");
        // Clears the old name first; one of more than twenty characters would leave a remainder in
        // front of the new one.
        driver->Type(std::string(20, '\b'));
        driver->Type(name);
    }
};

}

TEST_F(ProfileTest, ANameAndAnAvatarAreEditedByPointerAndKept)
{
    Start();
    driver->Open("PopupProfileCtrl");
    Wait(0.3);

    const std::pair<const char*, const char*> typings[] = {
        {" !?", ""}, {"a!", "a!"}, {"Aéééééééééééééézzz", "Aéééééééééééééé"}, {"X<color=red>", "X<color=red>"}};
    for (const auto& [typed, saved] : typings) {
        Retype(typed);
        EXPECT_EQ(Name(), saved);
    }

    Retype("\n");
    EXPECT_THAT(Name(), testing::StartsWith("Player"));
    Retype("Zoë");
    driver->Tap("btnAvatar3");
    driver->Tap("btnClose");
    // Starting again makes the next checks read what was stored, not what the popup left in
    // memory.
    Start();
    EXPECT_EQ(Name(), "Zoë");
    EXPECT_EQ(ProfileManager::Instance()->dataModel.avatar, 3);
}

TEST_F(ProfileTest, ASavedNameIsMeasuredInCharacters)
{
    // The accented letters take two bytes each, so a limit in bytes would refuse the first name
    // before the 17 plain letters. The third is short enough, but equals the record's deviceId.
    const std::pair<std::string, bool> names[] = {
        {"éééééééééééééééé", true}, {"abcdefghijklmnopq", false}, {"device", false}};
    for (const auto& [name, isKept] : names) {
        Quit();
        WriteRecord("ProfileDbModel", fmt::format(R"({{"deviceId":"device","username":"{}"}})", name));
        Start();
        EXPECT_EQ(Name() == name, isKept) << name;
    }
}

// The configured pattern is compiled once, as the game starts; one that does not compile stops it there, by name,
// instead of failing at a keystroke.
TEST(NamePatterns, AreSearchedAnywhereAndABrokenOneIsNamed)
{
    const NamePattern pattern("[a-z]");
    EXPECT_TRUE(pattern.IsFoundIn("?!a"));
    EXPECT_FALSE(pattern.IsFoundIn("?!A"));
    EXPECT_THAT([] { NamePattern("[a-"); }, testing::ThrowsMessage<Engine::Error>(HasSubstr("regexUsername \"[a-\"")));
}

}
