/*
 * Carries out file operations through POSIX calls and std::filesystem, and turns their errors into
 * a Status that names the action and the path. Reading, writing and syncing go through WithFile,
 * which opens and closes the file around the work. Exists and SizeOf report no errors: they answer
 * false or 0.
 */
#include "Platform/Files/DiskFileStore.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>

namespace YmoGames::Platform {

namespace {

using Path = FileStore::Path;

// Applies only when a file is created; an existing one keeps its permissions.
constexpr mode_t OwnerOnly = 0600;

Status StatusOf(std::error_code error, std::string_view action, const Path& path)
{
    if (error)
        return Failure{fmt::format("cannot {} {}: {}", action, path.string(), error.message())};
    return Done();
}

// Opens the file, lets the work use it, and closes it. The work says whether it succeeded and leaves errno if not.
Status WithFile(const Path& path, int flags, std::string_view action, const auto& work)
{
    const int file = open(path.c_str(), flags | O_CLOEXEC, OwnerOnly);
    // errno is saved before close can change it.
    int error = file >= 0 && work(file) ? 0 : errno;
    // Closing can bring up a late write error, which counts only if nothing failed earlier.
    if (file >= 0 && close(file) != 0 && error == 0)
        error = errno;
    return StatusOf({error, std::generic_category()}, action, path);
}

Status WriteAll(const Path& path, int flags, std::string_view content)
{
    return WithFile(path, O_WRONLY | O_CREAT | flags, "write", [&](int file) {
        // One write may take only part: if 4096 of 10,000 bytes go out, the loop continues with
        // the other 5904.
        while (!content.empty()) {
            const ssize_t written = write(file, content.data(), content.size());
            if (written < 0 && errno != EINTR)
                return false;
            // An interrupted write returns -1, which counts as 0 here, so the same bytes are tried
            // again.
            content.remove_prefix(std::max<ssize_t>(written, 0));
        }
        return true;
    });
}

}

bool DiskFileStore::Exists(const Path& path) const
{
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

uint64_t DiskFileStore::SizeOf(const Path& path) const
{
    std::error_code error;
    const uint64_t size = std::filesystem::file_size(path, error);
    // A missing file has size 0, so EventJournal can add up sizes before its file exists.
    return error ? 0 : size;
}

Result<std::string> DiskFileStore::Read(const Path& path) const
{
    std::string content;
    const Status status = WithFile(path, O_RDONLY, "read", [&](int file) {
        std::array<char, 4096> buffer{};
        ssize_t count = 0;
        // A file of 5000 bytes typically comes as 4096, then 904, then 0 for the end. A negative
        // count is an error, and what was read is dropped.
        while ((count = read(file, buffer.data(), buffer.size())) > 0)
            content.append(buffer.data(), count);
        return count == 0;
    });
    return status ? Result(std::move(content)) : status.GetFailure();
}

Status DiskFileStore::CreateFolders(const Path& folder)
{
    std::error_code error;
    // A folder that already exists is not an error.
    std::filesystem::create_directories(folder, error);
    return StatusOf(error, "create", folder);
}

Status DiskFileStore::Write(const Path& path, std::string_view content)
{
    // The old content goes when the file is opened, before the first new byte is written.
    return WriteAll(path, O_TRUNC, content);
}

Status DiskFileStore::Append(const Path& path, std::string_view content)
{
    return WriteAll(path, O_APPEND, content);
}

Status DiskFileStore::Sync(const Path& path)
{
    // Some shared file systems have no way to sync a folder, and say so with EINVAL.
    return WithFile(path, O_RDONLY, "sync", [](int file) { return fsync(file) == 0 || errno == EINVAL; });
}

Status DiskFileStore::Rename(const Path& from, const Path& to)
{
    std::error_code error;
    // An existing file at the target is replaced, which EventJournal needs to keep just one older
    // journal.
    std::filesystem::rename(from, to, error);
    return StatusOf(error, "rename", from);
}

}
