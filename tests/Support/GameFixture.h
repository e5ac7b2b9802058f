#pragma once

#include "BaseGame/GameManager.h"
#include "Drive/Driver.h"
#include "Features/Currency/CurrencyManager.h"
#include "Gameplay/GameplayManager.h"
#include "Support/FaultyFileStore.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>

#include <map>

namespace YmoGames::Tests {

using namespace Mivora;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Remembers what was played, and what still is.
struct RecordingAudio final : AudioOutput {
    Voice Play(const Request& request) override;
    void Stop(Voice voice) override { playing.erase(voice); }
    void SetPaused(bool) override {}

    std::vector<std::string> played;
    std::map<Voice, std::string> playing;
};

// The whole game with folders of its own, which a test can start, end and start again.
class GameFixture : public testing::Test {
public:
    ~GameFixture() override;

protected:
    GameFixture();

    // Ends a running game cleanly first. Launch runs one frame; Start runs until the remote values have landed.
    void Launch();
    void Start();
    // As a player past the intro levels, who lands on the home screen with nothing under way.
    void StartAtHome();
    // As a player at that level, who has sat through the app-open ad, where there is one, and is on the home screen.
    void StartAtHomeAfterAd(int levelHighest);
    // Sits through a full-screen ad and closes it.
    void CloseAd();
    void Quit();
    // Plays the campaign level that the home screen's Play button offers, by pointer, and claims its reward once it
    // is won. Returns the tickets claimed.
    int32_t PlayOfferedLevelAndClaim();
    // Waits for the level in play to be won, plays its stored solution if it is not, and claims the reward.
    int32_t FinishLevelAndClaim();
    void Wait(double seconds) { driver->Wait(seconds); }

    static GameManager& Manager() { return *GameManager::Instance(); }
    static CurrencyManager& Wallet() { return *CurrencyManager::Instance(); }
    static GameplayManager& Progress() { return *GameplayManager::Instance(); }

    // Paths are relative to the test's folder, which holds data, services and config.
    std::string ReadFile(const std::filesystem::path& relative) const;
    void WriteRecord(std::string_view key, std::string_view json) const;
    Json ReadRecord(std::string_view key) const;
    std::filesystem::path CloudPath(std::string_view key) const;
    void SetRemote(const std::map<std::string, std::string>& values) const;

    // The parameters of each event of that name, and the last value of a user property.
    std::vector<std::string> Events(std::string_view name) const;
    std::string UserProperty(std::string_view name) const;

    std::vector<std::string> Popups() const;
    bool IsShown(std::string_view widget);
    std::string TextOf(std::string_view widget);

    // Builds one element above the screens.
    Object& Build(std::string_view element);

    TempFolder folder;
    FaultyFileStore files;
    RecordingAudio audio;
    Platform::Outages outages;
    Drive::Driver::Settings settings;
    std::vector<std::string> log;
    Assets assets{Assets::DefaultRoot()};
    std::optional<Drive::Driver> driver;

private:
    std::vector<Json> Journal() const;

    int _builtCount = 0;
};

}
