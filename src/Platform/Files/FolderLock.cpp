/*
 * Holds an exclusive flock on the folder itself for as long as the descriptor stays open.
 */
#include "Platform/Files/FolderLock.h"

#include "Engine/Core/Error.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace YmoGames::Platform {

FolderLock::FolderLock(const std::filesystem::path& folder)
{
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);

    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only EWOULDBLOCK means another holder; after other failures the game goes on without a lock.
    if (_descriptor >= 0 && flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A throwing constructor gets no destructor call, so the descriptor is closed here.
        close(_descriptor);
        throw Error("another copy of the game is using {}", folder.string());
    }
}

FolderLock::~FolderLock()
{
    if (_descriptor >= 0)
        close(_descriptor);
}

}
