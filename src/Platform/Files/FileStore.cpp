/*
 * Builds JSON reading and whole-file replacement out of the virtual single steps.
 */
#include "Platform/Files/FileStore.h"

namespace YmoGames::Platform {

Result<Json> FileStore::ReadJson(const Path& path) const
{
    const Result<std::string> text = Read(path);
    if (!text)
        return text.GetFailure();
    if (auto json = Json::Parse(*text))
        return std::move(*json);
    return Failure{path.string() + " is not valid JSON"};
}

Status FileStore::Replace(const Path& path, std::string_view content)
{
    // The draft lies beside its target, save.json.new for save.json, so the rename stays within
    // one folder.
    const Path draft = Path(path) += ".new";
    Status status = CreateFolders(path.parent_path());
    if (status)
        status = Write(draft, content);
    if (status)
        status = Sync(draft);
    if (status)
        status = Rename(draft, path);
    // The rename is an entry in the folder, so the folder is synced too.
    return status ? Sync(path.parent_path()) : status;
}

}
