#include "BaseGame/Firebase/FirebaseManager.h"
#include "BaseGame/GameManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"
#include "Gameplay/GameplayManager.h"
#include "Gameplay/LevelDesign/LevelFiles.h"
#include "Gameplay/Models/LevelRemoteModel.h"
#include "Gameplay/Rules/LevelCheck.h"
#include "Gameplay/Rules/LevelNumbers.h"

namespace YmoGames::Mivora::inline Gameplay {

namespace {

// The level keys have no defaults registered with the service, since making them would read every level at start-up.
// Their in-app defaults are the configured levels themselves, and the overlay takes them from the campaign when it
// runs: an empty remote value stands for the configured one.

bool HasRemoteValue(RemoteConfigKey key)
{
    return !FirebaseManager::Instance()->GetRemoteConfigString(key).empty();
}

// A remote list of whole numbers; nothing when its text is no such list.
std::optional<std::vector<int32_t>> ReadRemoteNumbers(RemoteConfigKey key)
{
    const std::string text = FirebaseManager::Instance()->GetRemoteConfigString(key);
    const std::optional<Json> json = Json::Parse(text);
    std::optional<std::vector<int32_t>> numbers = json ? ReadJson<std::vector<int32_t>>(*json) : std::nullopt;
    if (!numbers)
        Log::Warning("the remote value of {} is no list of numbers and is ignored", KeyText(key));
    return numbers;
}

// A remote level passes the same door as a level file: read, checked, and only then taken. Without a remote value
// the level stays as it is configured.
std::optional<LevelCfModel> ReadRemoteLevel(RemoteConfigKey key)
{
    const std::string text = FirebaseManager::Instance()->GetRemoteConfigString(key);
    if (text.empty())
        return std::nullopt;
    const std::optional<LevelRemoteModel> json = LevelRemoteModel::Parse(text);
    if (!json) {
        Log::Warning("the remote value of {} is not a level and is ignored", KeyText(key));
        return std::nullopt;
    }
    LevelCfModel level = json->ToModel();
    if (const std::optional<std::string> fault = FindLevelFault(level)) {
        Log::Warning("the remote level {} is refused: {}", KeyText(key), *fault);
        return std::nullopt;
    }
    level.GenListPosLink();
    return level;
}

}

GameplayManager::GameplayManager(Object& object)
    : FeatureManager(object)
{
    configModel.listLevel = LoadCampaignLevels(GetRuntime().assets);
}

const LevelCfModel& GameplayManager::GetLevelConfig(int32_t level) const
{
    const auto& levels = configModel.listLevel;
    return levels[static_cast<size_t>(CampaignListIndex(level, static_cast<int32_t>(levels.size())))];
}

// The lists may differ in length; only the levels that all of them speak of are looked at. No level is newer than
// itself, so without a remote list of versions no level is read.
void GameplayManager::ReloadLevelRemote()
{
    using enum RemoteConfigKey;
    if (!HasRemoteValue(level_campaign_version))
        return;
    const std::optional<std::vector<int32_t>> versions = ReadRemoteNumbers(level_campaign_version);
    if (!versions)
        return;
    // Without a remote list, each level's own requirement holds.
    std::optional<std::vector<int32_t>> required;
    if (HasRemoteValue(level_campaign_build_version_required)
        && !(required = ReadRemoteNumbers(level_campaign_build_version_required)))
        return;

    const int32_t buildVersionCode = GameManager::Instance()->configModel.buildVersionCode;
    LevelList& levels = configModel.listLevel;
    const size_t count = std::min({versions->size(), required ? required->size() : levels.size(), levels.size()});
    for (size_t i = 0; i < count; ++i) {
        const LevelCfModel& configured = levels[i];
        const int32_t buildRequired = required ? (*required)[i] : configured.buildVersionRequired;
        if (configured.version >= (*versions)[i] || buildVersionCode < buildRequired)
            continue;
        if (std::optional<LevelCfModel> level = ReadRemoteLevel(Offset(level_campaign_00001, i)))
            levels[i] = std::move(*level);
    }
}

}
