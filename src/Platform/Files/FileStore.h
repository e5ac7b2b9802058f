#pragma once

#include "Engine/Core/Json.h"
#include "Platform/Result.h"

#include <filesystem>

namespace YmoGames::Platform {

// The single steps of working with files, each of which can fail, and the safe operations made of them.
class FileStore {
public:
    using Path = std::filesystem::path;

    virtual ~FileStore() = default;

    virtual bool Exists(const Path& path) const = 0;
    // 0 for a file that is not there.
    virtual uint64_t SizeOf(const Path& path) const = 0;
    virtual Result<std::string> Read(const Path& path) const = 0;

    virtual Status CreateFolders(const Path& folder) = 0;
    // New files are for their owner's eyes only.
    virtual Status Write(const Path& path, std::string_view content) = 0;
    virtual Status Append(const Path& path, std::string_view content) = 0;
    // Returns when the file or folder is really on the disk.
    virtual Status Sync(const Path& path) = 0;
    virtual Status Rename(const Path& from, const Path& to) = 0;

    Result<Json> ReadJson(const Path& path) const;

    // Whichever step fails, and wherever the power goes, the file holds all of its old content or all of the new.
    Status Replace(const Path& path, std::string_view content);
};

}
