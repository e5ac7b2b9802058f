/*
 * Puts one input where the game reads such data, runs the game on it and reports how far it came.
 * A template folder is made once for each process by starting a real game; each input then gets a
 * fresh copy of it, and a Play starts the game there. Records, cloud records and remote values go
 * in as files before the start, while a level is parsed first and placed in the running game's
 * list. Inputs share one run folder and the game's global instances, so they must go one after
 * another.
 */
#include "Fuzz/Door.h"

#include "BaseGame/Firebase/FirebaseManager.h"
#include "BaseGame/GameManager.h"
#include "Drive/Driver.h"
#include "Drive/Monkey.h"
#include "Drive/PopupCatalog.h"
#include "Engine/Audio/SilentAudioOutput.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/HomeUI/GameUIHomeCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/GameplayManager.h"
#include "Gameplay/LevelDesign/LevelFiles.h"
#include "Platform/Files/DiskFileStore.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace YmoGames::Mivora::Fuzz {

namespace {

namespace fs = std::filesystem;

constexpr double LongestStart = 30;
constexpr std::string_view RecordPrefix = "SFGuest_";

// One game on one folder, which can be started and ended again.
class Play {
public:
    explicit Play(const fs::path& root)
    {
        _settings.options.folders = {root / "data", root / "services", root / "config"};
    }

    ~Play() { Quit(); }

    // Ends the game that runs, if any, and starts the next on the same folder. It waits at most
    // 300 times 0.1 seconds and returns even if the start has not finished, so callers ask
    // HasStarted. The returned driver lives only until the next Start or Quit.
    Drive::Driver& Start()
    {
        // Loaded at the first start and shared by every later game in the process.
        static Assets assets(Assets::DefaultRoot());
        Quit();
        _driver.emplace(assets, _settings, Drive::Driver::Surroundings{_files, _silence, _outages});
        for (int tenths = 0; tenths < LongestStart * 10 && !GameManager::Instance()->HasStarted(); ++tenths) {
            _driver->Wait(0.1);
            // A device behind its cloud copy asks which to keep, and the player takes the cloud's.
            const std::vector<std::string> popups = Drive::OpenPopupNames();
            if (std::ranges::find(popups, "PopupReplaceCloudDataCtrl") != popups.end()) {
                try {
                    _driver->Tap("btnKeepCloud");
                } catch (const Error&) { // NOLINT(bugprone-empty-catch)
                    // Not on screen yet.
                }
            }
        }
        return *_driver;
    }

    void Quit()
    {
        // The next start goes on from the time that this game reached; otherwise its clock would
        // jump back behind what was saved.
        if (_driver)
            _settings.now = _driver->Now();
        _driver.reset();
    }

private:
    Platform::DiskFileStore _files;
    SilentAudioOutput _silence;
    const Platform::Outages _outages;
    Drive::Driver::Settings _settings;
    std::optional<Drive::Driver> _driver;
};

void WriteFile(const fs::path& path, std::string_view content)
{
    // The folder may not exist yet, as when the template's first record is written before any game
    // has run.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

// A player in mid-game, with a cloud copy, made once for each process and copied for each input.
struct Template {
    Template()
        : root(fs::temp_directory_path() / fmt::format("mivora-door-{}", getpid()))
    {
        // Clears what an earlier process with the same id may have left when it ended without
        // running the destructor.
        fs::remove_all(root);
        const fs::path made = root / "template";
        // Must be there before the start, so that the game reads it and stands at level 30.
        WriteFile(made / "data" / "SFGuest_GameplayDbModel.json", R"({"levelSelected":30,"levelHighest":30})");
        {
            // The block ends this game before its folder is listed below and copied later.
            Play play(made);
            Drive::Driver& driver = play.Start();
            // The wait gives the upload time to reach the services folder, where the cloud folder
            // is looked up below.
            GameManager::Instance()->SaveDataToCloud();
            driver.Wait(2);
            for (const EnumTable::Member& member : TableOf(RemoteConfigKey()).members) {
                remoteKeys.emplace_back(member.name);
                remoteValues.push_back(
                    FirebaseManager::Instance()->GetRemoteConfigString(static_cast<RemoteConfigKey>(member.value)));
            }
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(made / "data")) {
            const std::string name = entry.path().stem().string();
            // "SFGuest_GameplayDbModel.json" gives the key "GameplayDbModel"; other files in the
            // folder are no records.
            if (name.starts_with(RecordPrefix) && entry.path().extension() == ".json")
                recordKeys.push_back(name.substr(RecordPrefix.size()));
        }
        // Kept relative to the template, so that the same path serves in every copy.
        cloudFolder = fs::relative(fs::directory_iterator(made / "services" / "cloud")->path(), made);
        for (const fs::directory_entry& entry : fs::directory_iterator(made / cloudFolder))
            cloudKeys.push_back(entry.path().stem().string());
        // A folder lists its files in no fixed order, and Split picks keys by index, so the order
        // is settled here.
        std::ranges::sort(recordKeys);
        std::ranges::sort(cloudKeys);
        // Split takes a remainder by the number of keys, which must not be zero.
        if (recordKeys.empty() || cloudKeys.empty())
            throw Error("a new game left no records in {}", made.string());
    }

    ~Template()
    {
        std::error_code ignored;
        // The form with an error code is used because a destructor must not throw.
        fs::remove_all(root, ignored);
    }

    // A fresh copy of the template, for one input. Without the cloud copy, a record that has less progress than
    // the cloud brings up no question of which to keep, which would wait for the player.
    fs::path Copy(bool withCloud = false) const
    {
        const fs::path run = root / "run";
        // The last input's run has saved into this folder, and nothing of it may reach the next
        // one.
        fs::remove_all(run);
        fs::copy(root / "template", run, fs::copy_options::recursive);
        if (!withCloud)
            fs::remove_all(run / cloudFolder);
        return run;
    }

    fs::path root;
    fs::path cloudFolder;
    std::vector<std::string> recordKeys;
    std::vector<std::string> cloudKeys;
    std::vector<std::string> remoteKeys;
    // The values that the game had for them, in the same order.
    std::vector<std::string> remoteValues;
};

const Template& Made()
{
    // Built on first use, so the first call by any door pays for a whole game start.
    static const Template made;
    return made;
}

uint64_t SeedOf(std::string_view bytes)
{
    return std::hash<std::string_view>()(bytes);
}

bool HasStarted()
{
    return GameManager::Instance()->HasStarted();
}

// As the Play button does it: the level screen takes the home screen's place. Says whether the board came to play.
bool PlayLevel(Drive::Driver& driver, uint64_t seed)
{
    PopupController::Instance()->CloseAll();
    GameUIGameplayCtrl::Instance()->SetActive(true);
    GameUIHomeCtrl::Instance()->SetActive(false);
    GameplayController::Instance()->PlayCampaign();
    for (int frame = 0; frame < 600 && !GameplayController::Instance()->GameplayRunning(); ++frame)
        driver.Step();
    // Read before the monkey plays, since its taps may leave the level. The 600 steps above are
    // the limit for a board that never comes up.
    const bool played = GameplayController::Instance()->GameplayRunning();
    Drive::Monkey(driver, seed).Play(2);
    return played;
}

// Plays on what was let in: the home screen, every popup, and a level; then starts again on what that saved.
Outcome PutToUse(Play& play, Drive::Driver& driver, uint64_t seed)
{
    // Taken before anything else is tried, so it tells about the first start alone until the
    // second one is added below.
    Outcome outcome{.started = HasStarted()};
    Drive::Monkey(driver, seed).Play(1);
    for (const auto& [name, open] : Drive::PopupCatalog()) {
        try {
            open();
        } catch (const Error&) { // NOLINT(bugprone-empty-catch)
            // Some popups need data that this game does not have, such as a mail to read.
        }
        // One frame runs with the popup open and another after it has closed, so both states are
        // stepped through before the next one opens.
        driver.Step();
        PopupController::Instance()->CloseAll();
        driver.Step();
    }
    outcome.played = PlayLevel(driver, seed + 1);

    // This ends the first game, so the old driver must not be used from here on.
    Drive::Driver& again = play.Start();
    outcome.started = outcome.started && HasStarted();
    // Read after the second start, so it is the progress that survived saving and loading.
    outcome.levelHighest = GameplayManager::Instance()->dataModel.levelHighest;
    Drive::Monkey(again, seed + 2).Play(0.5);
    return outcome;
}

}

const std::vector<std::string>& RecordKeys()
{
    return Made().recordKeys;
}

const std::vector<std::string>& CloudKeys()
{
    return Made().cloudKeys;
}

const std::vector<std::string>& RemoteKeys()
{
    return Made().remoteKeys;
}

std::vector<std::string> Seeds(std::string_view door)
{
    const Template& made = Made();
    std::vector<std::string> seeds;
    // Each seed has the form that Split takes apart: the key, a line break, then the file's
    // content.
    const auto fileSeeds = [&](const std::vector<std::string>& keys, const fs::path& folder, std::string_view prefix) {
        for (const std::string& key : keys)
            seeds.push_back(key + "\n" + ReadRequiredFile(folder / fmt::format("{}{}.json", prefix, key)));
    };
    // Every twentieth campaign level, from the first, and every challenge level.
    const auto levels = [] {
        std::vector<fs::path> paths;
        // Takes 1, 21, 41 and so on, and stops at the first of these numbers that has no file.
        for (int32_t number = 1; fs::exists(Assets::DefaultRoot() / CampaignLevelPath(number)); number += 20)
            paths.push_back(Assets::DefaultRoot() / CampaignLevelPath(number));
        for (const fs::directory_entry& entry : fs::directory_iterator(Assets::DefaultRoot() / "levels/challenge"))
            paths.push_back(entry.path());
        std::ranges::sort(paths);
        return paths;
    };

    if (door == "record")
        fileSeeds(made.recordKeys, made.root / "template/data", RecordPrefix);
    else if (door == "cloud")
        fileSeeds(made.cloudKeys, made.root / "template" / made.cloudFolder, "");
    else if (door == "remote") {
        for (size_t index = 0; index < made.remoteKeys.size(); ++index)
            seeds.push_back(made.remoteKeys[index] + "\n" + made.remoteValues[index]);
        // One more seed with a whole level file as the value, so that there is a well-formed level
        // to vary behind this door too.
        const std::string first = fmt::format("{}", NameOf(RemoteConfigKey::level_campaign_00001));
        seeds.push_back(first + "\n" + ReadRequiredFile(Assets::DefaultRoot() / CampaignLevelPath(1)));
    } else if (door == "level") {
        for (const fs::path& path : levels())
            seeds.push_back(ReadRequiredFile(path));
    } else
        throw Error("there is no door \"{}\"", door);
    return seeds;
}

Input Split(std::string_view bytes, const std::vector<std::string>& keys)
{
    // Only the first line break divides: "a\nb\nc" gives "a" and "b\nc". Without one, the whole
    // input is the first line and the data is empty.
    const size_t end = bytes.find('\n');
    const std::string_view first = bytes.substr(0, end);
    const std::string_view data = end == std::string_view::npos ? "" : bytes.substr(end + 1);
    const bool isKey = std::ranges::find(keys, first) != keys.end();
    // An unknown first line picks a key by its hash, so equal bytes pick the same key within a
    // run. The list must not be empty.
    return {isKey ? std::string(first) : keys[SeedOf(first) % keys.size()], std::string(data)};
}

Outcome FeedRecord(const Input& input)
{
    const fs::path run = Made().Copy();
    // Takes the place of the template's record of that key, while the other records stay as the
    // game wrote them.
    WriteFile(run / "data" / fmt::format("{}{}.json", RecordPrefix, input.key), input.data);
    Play play(run);
    return PutToUse(play, play.Start(), SeedOf(input.data));
}

Outcome FeedCloud(const Input& input)
{
    // Keeps the cloud folder, which the other doors leave out.
    const fs::path run = Made().Copy(true);
    WriteFile(run / Made().cloudFolder / fmt::format("{}.json", input.key), input.data);
    // A wiped device whose player has gone further in the cloud takes the cloud copy on its own.
    fs::remove_all(run / "data");
    Play play(run);
    return PutToUse(play, play.Start(), SeedOf(input.data));
}

Outcome FeedRemote(const Input& input)
{
    const fs::path run = Made().Copy();
    Json parameters = Json::Members();
    // The input becomes a string inside a well-formed configuration, so it is the value that
    // varies and not the file around it.
    parameters.Set(input.key, Json::Members{{"defaultValue", Json::Members{{"value", input.data}}}});
    WriteFile(run / "services" / "remote_config.json", Json(Json::Members{{"parameters", parameters}}).Dump());
    Play play(run);
    return PutToUse(play, play.Start(), SeedOf(input.data));
}

Outcome FeedLevel(std::string_view bytes)
{
    // Parsed before any folder is copied, so a refused input costs no game start. Only an Error
    // counts as a refusal; anything else thrown goes on to the caller.
    std::optional<LevelCfModel> level;
    try {
        level = ParseLevelFile(bytes, "fuzzed.json");
    } catch (const Error&) {
        return {.taken = false};
    }
    const fs::path run = Made().Copy();
    Play play(run);
    Drive::Driver& driver = play.Start();
    auto& levels = GameplayManager::Instance()->configModel.listLevel;
    // Every entry becomes the input, so whichever level the campaign picks from the list is this
    // one. An empty list gets one entry. The list belongs to the running game, so this has to
    // follow the start.
    levels.assign(std::max<size_t>(levels.size(), 1), *level);
    // The fields are evaluated in the order written: the start is judged before the level is
    // played, and the highest level is read after it.
    return {.started = HasStarted(),
            .played = PlayLevel(driver, SeedOf(bytes)),
            .levelHighest = GameplayManager::Instance()->dataModel.levelHighest};
}

Outcome Feed(std::string_view door, std::string_view bytes)
{
    // Each keyed door splits with its own list of keys; the level door takes the bytes whole.
    if (door == "record")
        return FeedRecord(Split(bytes, RecordKeys()));
    if (door == "cloud")
        return FeedCloud(Split(bytes, CloudKeys()));
    if (door == "remote")
        return FeedRemote(Split(bytes, RemoteKeys()));
    if (door == "level")
        return FeedLevel(bytes);
    throw Error("there is no door \"{}\"", door);
}

}
