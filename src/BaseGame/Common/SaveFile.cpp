/*
 * Keeps each record as a JSON file under the base path, and sets aside a file that cannot be used.
 */
#include "BaseGame/Common/SaveFile.h"

#include "BaseGame/Common/GameServices.h"
#include "Engine/Core/Log.h"

namespace YmoGames::Mivora::inline Common {

bool SaveFile::Load(std::string_view key, const std::function<bool(const Json&)>& accept)
{
    Platform::FileStore& files = Services().files;
    const std::filesystem::path path = JoinString(key);
    // A missing file is no error: nothing is logged or renamed.
    if (!files.Exists(path))
        return false;

    const Result<Json> content = files.ReadJson(path);
    if (content && accept(*content))
        return true;

    Log::Error("{}", content ? fmt::format("{} is not a {}", path.string(), key) : content.Message());
    if (const Status kept = files.Rename(path, path.string() + ".bad"); !kept)
        Log::Error("{}", kept.Message());
    return false;
}

Status SaveFile::Save(std::string_view key, const Json& content)
{
    return Services().files.Replace(JoinString(key), content.Dump());
}

std::filesystem::path SaveFile::JoinString(std::string_view key)
{
    // No separator is added, so a base path that names a folder must end with one: "save/" and
    // "gold" give "save/gold.json".
    return fmt::format("{}{}.json", basePath, key);
}

}
