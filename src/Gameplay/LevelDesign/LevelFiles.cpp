/*
 * Turns level files into checked levels and finds out how many campaign levels there are. Every
 * level goes through ParseLevelFile, which parses, checks, and only then makes the links, so a
 * faulty level throws before it gets any. The campaign list receives a loader instead of finished
 * levels.
 */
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
    // Padded to four digits: level 7 is levels/campaign/0007.json.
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

LevelList LoadCampaignLevels(const Assets& assets)
{
    int32_t count = 0;
    // Stops at the first gap: with files 1, 2, 3 and 5 the count is 3.
    while (count < CampaignListSize && std::filesystem::exists(assets.Root() / CampaignLevelPath(count + 1)))
        ++count;
    if (count == 0)
        throw Error("{}: no campaign levels", CampaignLevelPath(1).string());
    // The loader keeps a reference to the assets, which must therefore outlive the list. Its index
    // starts at 0, so index 0 reads file 1.
    return {static_cast<size_t>(count), [&assets](size_t index) {
                return LoadLevelFile(assets, CampaignLevelPath(static_cast<int32_t>(index) + 1));
            }};
}

}
