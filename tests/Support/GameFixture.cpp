/*
 * Starts, plays and ends the whole game inside a temporary folder. Records and remote values are
 * written as files before a start, the driver then carries the game forward as the test waits or
 * taps, and results are read from the screen, the managers or the files. Clock, folders and
 * outages belong to the fixture and outlive the driver, so a game started after another continues
 * from what that one left behind.
 */
#include "Support/GameFixture.h"

#include "BaseGame/IaaIap/ADsManager.h"
#include "Drive/BoardView.h"
#include "Drive/PopupCatalog.h"
#include "Drive/Survey.h"
#include "Engine/Templates/TemplateLibrary.h"
#include "Gameplay/GameplayController.h"

namespace YmoGames::Tests {

AudioOutput::Voice RecordingAudio::Play(const Request& request)
{
    // The voice is the number of clips played so far, so the first is 1 and a repeated clip still
    // gets a voice of its own. Stop takes it out of playing only; played keeps the history.
    played.push_back(request.clip);
    playing[played.size()] = request.clip;
    return played.size();
}

GameFixture::GameFixture()
{
    // Set before any game starts, so that times and language do not depend on the machine.
    // LANGUAGE is removed because it can take precedence over LANG.
    setenv("TZ", "UTC", 1);
    tzset();
    setenv("LANG", "en_GB.UTF-8", 1);
    unsetenv("LANGUAGE");
    settings.options.folders = {folder.Path() / "data", folder.Path() / "services", folder.Path() / "config"};
    Log::Redirect([this](Log::Level, std::string_view line) { log.emplace_back(line); });
}

GameFixture::~GameFixture()
{
    // The game ends while its log lines are still collected; only then is the handler dropped,
    // which points to this fixture.
    Quit();
    Log::Redirect({});
}

void GameFixture::Launch()
{
    // Quit comes first because it saves the old driver's clock into the settings that the new
    // driver gets.
    Quit();
    driver.emplace(assets, settings, Drive::Driver::Surroundings{files, audio, outages});
}

void GameFixture::Start()
{
    Launch();
    // Waits up to 60 seconds of the driver's time. The assertion below ends only this helper, not
    // the test that called it.
    for (int tenths = 0; tenths < 600 && !Manager().HasStarted(); ++tenths)
        Wait(0.1);
    Wait(0.1);
    ASSERT_TRUE(Manager().HasStarted());
}

void GameFixture::StartAtHome()
{
    WriteRecord("GameplayDbModel", R"({"levelSelected":4,"levelHighest":4})");
    Start();
}

void GameFixture::StartAtHomeAfterAd(int levelHighest)
{
    // Doubled braces stand for single ones, and {0} is used twice: 30 gives
    // {"levelSelected":30,"levelHighest":30}.
    WriteRecord("GameplayDbModel", fmt::format(R"({{"levelSelected":{0},"levelHighest":{0}}})", levelHighest));
    Start();
    Wait(1);
    if (ADsManager::Instance()->IsAdOpenAppShowing())
        CloseAd();
    Wait(0.6);
}

void GameFixture::CloseAd()
{
    Wait(3.1);
    driver->Tap("btnCloseAd");
    Wait(0.1);
}

void GameFixture::Quit()
{
    // Keeps the time for the next launch, and so must be read before the driver goes. Without a
    // driver nothing happens, so calling Quit twice does no harm.
    if (driver)
        settings.now = driver->Now();
    driver.reset();
}

int32_t GameFixture::PlayOfferedLevelAndClaim()
{
    const char* const play = IsShown("btnLevelNormal") ? "btnLevelNormal" : "btnLevelHard";
    driver->Tap(play);
    Wait(0.6);
    // The level-start popup's own Play button wears the level's difficulty beyond the normal levels.
    if (Popups() == std::vector<std::string>{"PopupLevelStartCtrl"})
        driver->Tap(IsShown("btnPlay") ? "btnPlay" : play);
    return FinishLevelAndClaim();
}

int32_t GameFixture::FinishLevelAndClaim()
{
    // The win popup has to be the only one open.
    const auto isWon = [this] { return Popups() == std::vector<std::string>{"PopupLevelCompleteCampaignCtrl"}; };
    // A level that is already being won gets 10 seconds to finish before the solver steps in, and
    // up to 20 more follow after that.
    for (int i = 0; i < 20 && !isWon(); ++i)
        Wait(0.5);
    if (!isWon() && GameplayController::Instance()->GameplayRunning())
        Drive::Solve(*driver);
    for (int i = 0; i < 40 && !isWon(); ++i)
        Wait(0.5);
    EXPECT_TRUE(isWon());
    Wait(5);
    // Read before the claim is tapped, so the result does not depend on what claiming does to the
    // count.
    const int32_t tickets = GameplayController::Instance()->TicketCollected();
    driver->Tap("btnClaim");
    Wait(4);
    return tickets;
}

std::string GameFixture::ReadFile(const std::filesystem::path& relative) const
{
    // A failed read gives the same empty text as an empty file.
    const auto content = files.Read(folder.Path() / relative);
    return content ? *content : "";
}

void GameFixture::WriteRecord(std::string_view key, std::string_view json) const
{
    folder.Write(fmt::format("data/SFGuest_{}.json", key), json);
}

Json GameFixture::ReadRecord(std::string_view key) const
{
    return Json::Parse(ReadFile(fmt::format("data/SFGuest_{}.json", key))).value_or(Json());
}

std::filesystem::path GameFixture::CloudPath(std::string_view key) const
{
    // Takes the first account folder found, so progress must have been uploaded before, and by one
    // account only if the choice matters.
    return std::filesystem::directory_iterator(folder.Path() / "services/cloud")->path() / fmt::format("{}.json", key);
}

void GameFixture::SetRemote(const std::map<std::string, std::string>& values) const
{
    Json parameters = Json::Members();
    // A value "1" for key "a" becomes {"parameters":{"a":{"defaultValue":{"value":"1"}}}}.
    for (const auto& [key, value] : values)
        parameters.Set(key, Json::Members{{"defaultValue", Json::Members{{"value", value}}}});
    folder.Write("services/remote_config.json", Json(Json::Members{{"parameters", parameters}}).Dump());
}

std::vector<std::string> GameFixture::Events(std::string_view name) const
{
    std::vector<std::string> parameters;
    for (const Json& entry : Journal()) {
        if (entry["event"] == Json(name))
            parameters.push_back(entry["parameters"].Dump());
    }
    return parameters;
}

std::string GameFixture::UserProperty(std::string_view name) const
{
    std::string value;
    for (const Json& entry : Journal()) {
        // The loop runs to the end, so a later entry replaces an earlier one; a property never set
        // gives "".
        if (entry["property"] == Json(name))
            value = entry["value"].TextOr("");
    }
    return value;
}

std::vector<std::string> GameFixture::Popups() const
{
    return Drive::OpenPopupNames();
}

bool GameFixture::IsShown(std::string_view widget)
{
    return std::ranges::count(Drive::Survey(driver->GetRuntime()), widget, &Drive::SeenWidget::name) > 0;
}

std::string GameFixture::TextOf(std::string_view widget)
{
    const auto seen = Drive::Survey(driver->GetRuntime());
    const auto found = std::ranges::find(seen, widget, &Drive::SeenWidget::name);
    // Tells a missing widget from one whose text is empty. Of several with the same name, the
    // first surveyed counts.
    return found == seen.end() ? "(not shown)" : found->text;
}

Object& GameFixture::Build(std::string_view element)
{
    // Needs a running game, since the element is built in the driver's runtime.
    const std::string name = fmt::format("Test{}", ++_builtCount);
    folder.Write(fmt::format("{0}/{0}.xml", name), fmt::format("<Template>{}</Template>", element));
    assets.Templates().AddFolder(folder.Path() / name);
    Runtime& runtime = driver->GetRuntime();
    return runtime.factory.Instantiate(name, runtime.canvas.CreateLayer("test"));
}

std::vector<Json> GameFixture::Journal() const
{
    const std::string text = ReadFile("services/events.jsonl");
    std::vector<Json> entries;
    for (const std::string_view line : Split(text, "\n"))
        entries.push_back(Json::Parse(line).value());
    return entries;
}

}
