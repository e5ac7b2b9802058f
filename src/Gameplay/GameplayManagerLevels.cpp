#include "BaseGame/Firebase/FirebaseManager.h"
#include "BaseGame/GameManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"
#include "Gameplay/GameplayManager.h"
#include "Gameplay/LevelDesign/LevelFiles.h"
#include "Gameplay/LevelDesign/LevelScreen.h"
#include "Gameplay/Models/LevelRemoteModel.h"
#include "Gameplay/Rules/LevelCheck.h"
#include "Gameplay/Rules/LevelNumbers.h"

namespace YmoGames::Mivora::inline Gameplay {

namespace {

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

// A remote level passes the same door as a level file: read, checked, and only then taken. Without a text the level
// stays as it is configured.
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
    level.GenListPosLink(LevelScreenRatio());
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

// The lists may differ in length; only the levels that all of them speak of are looked at. Without both lists no
// level is read.
void GameplayManager::ReloadLevelRemote()
{
    using enum RemoteConfigKey;
    if (!HasRemoteValue(level_campaign_version))
        return;
    const std::optional<std::vector<int32_t>> versions = ReadRemoteNumbers(level_campaign_version);
    if (!versions || !HasRemoteValue(level_campaign_build_version_required))
        return;
    const std::optional<std::vector<int32_t>> required = ReadRemoteNumbers(level_campaign_build_version_required);
    if (!required)
        return;

    const int32_t buildVersionCode = GameManager::Instance()->configModel.buildVersionCode;
    LevelList& levels = configModel.listLevel;
    const size_t count = std::min({versions->size(), required->size(), levels.size()});
    for (size_t i = 0; i < count; ++i) {
        if (levels[i].version >= (*versions)[i] || buildVersionCode < (*required)[i])
            continue;
        if (std::optional<LevelCfModel> level = ReadRemoteLevel(Offset(level_campaign_00001, i)))
            levels[i] = std::move(*level);
    }
}

}
