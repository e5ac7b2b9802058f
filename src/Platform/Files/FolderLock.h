#pragma once

#include <filesystem>

namespace YmoGames::Platform {

// Keeps a second copy of the game from writing over this one's records. The system lifts it when the process ends,
// however that happens.
class FolderLock {
public:
    // Throws Error when another process holds the folder. One that cannot be created is played without a lock.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor;
};

}
