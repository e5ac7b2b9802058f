#include "Gameplay/LevelDesign/LevelFiles.h"

#include "Engine/Assets.h"
#include "Engine/Core/Error.h"
#include "Gameplay/Models/LevelRemoteModel.h"
#include "Gameplay/Rules/LevelCheck.h"
#include "Gameplay/Rules/LevelNumbers.h"

#include <fmt/format.h>

namespace YmoGames::inline Gameplay {

std::filesystem::path CampaignLevelPath(int32_t number)
{
    return fmt::format("levels/campaign/{:04}.json", number);
}

std::filesystem::path ChallengeLevelPath(int32_t level, int32_t subLevel)
{
    return fmt::format("levels/challenge/{:02}-{}.json", level, subLevel);
}

LevelCfModel LoadLevelFile(const Assets& assets, const std::filesystem::path& relative)
{
    return ParseLevelFile(assets.ReadText(relative), relative);
}

LevelCfModel ParseLevelFile(std::string_view text, const std::filesystem::path& name)
{
    const std::optional<LevelRemoteModel> json = LevelRemoteModel::Parse(text);
    if (!json)
        throw Error("{}: not a level", name.string());
    LevelCfModel level = json->ToModel();
    if (const std::optional<std::string> fault = FindLevelFault(level))
        throw Error("{}: {}", name.string(), *fault);
    level.GenListPosLink();
    return level;
}

std::vector<LevelCfModel> LoadCampaignLevels(const Assets& assets)
{
    std::vector<LevelCfModel> levels;
    for (int32_t number = 1; number <= CampaignListSize; ++number) {
        const std::filesystem::path path = CampaignLevelPath(number);
        if (!std::filesystem::exists(assets.Root() / path))
            break;
        levels.push_back(LoadLevelFile(assets, path));
    }
    if (levels.empty())
        throw Error("{}: no campaign levels", CampaignLevelPath(1).string());
    return levels;
}

}
