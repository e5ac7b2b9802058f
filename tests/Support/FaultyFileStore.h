#pragma once

#include "Platform/Files/DiskFileStore.h"

namespace YmoGames::Tests {

// The real disk, with steps that a test can watch or make fail. A write that fails leaves half its content behind.
class FaultyFileStore final : public Platform::DiskFileStore {
public:
    // Is given the step's name and the path.
    std::function<bool(std::string_view, const Path&)> fails = [](std::string_view, const Path&) { return false; };
    // Is told of every file read, in order.
    std::function<void(const Path&)> reads = [](const Path&) {};

    Platform::Result<std::string> Read(const Path& path) const override
    {
        reads(path);
        return DiskFileStore::Read(path);
    }

    Platform::Status CreateFolders(const Path& folder) override
    {
        return fails("create", folder) ? Broken() : DiskFileStore::CreateFolders(folder);
    }

    Platform::Status Write(const Path& path, std::string_view content) override
    {
        const bool breaksOff = fails("write", path);
        const Platform::Status status =
            DiskFileStore::Write(path, content.substr(0, content.size() / (breaksOff ? 2 : 1)));
        return breaksOff ? Broken() : status;
    }

    // Waiting for the disk would only slow the tests down.
    Platform::Status Sync(const Path& path) override { return fails("sync", path) ? Broken() : Platform::Done(); }

    Platform::Status Rename(const Path& from, const Path& to) override
    {
        return fails("rename", to) ? Broken() : DiskFileStore::Rename(from, to);
    }

private:
    static Platform::Status Broken() { return Platform::Failure{"the disk is broken"}; }
};

}
