/*
 * Declares the disk-backed overrides of the single file steps; ReadJson and Replace are inherited
 * from FileStore and reach the disk through the Read, CreateFolders, Write, Sync and Rename given
 * here.
 */
#pragma once

#include "Platform/Files/FileStore.h"

namespace YmoGames::Platform {

// The machine's own file system.
class DiskFileStore : public FileStore {
public:
    bool Exists(const Path& path) const override;
    uint64_t SizeOf(const Path& path) const override;
    Result<std::string> Read(const Path& path) const override;
    Status CreateFolders(const Path& folder) override;
    Status Write(const Path& path, std::string_view content) override;
    Status Append(const Path& path, std::string_view content) override;
    Status Sync(const Path& path) override;
    Status Rename(const Path& from, const Path& to) override;
};

}
