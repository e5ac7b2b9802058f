#pragma once

#include "Drive/Driver.h"
#include "Engine/Audio/AudioOutput.h"
#include "Platform/Files/DiskFileStore.h"

#include <filesystem>
#include <map>
#include <string>

namespace YmoGames::Mivora::Bench {

// A folder of its own in the temporary folder, removed with the object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();

    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    // Writes a saved record of the game's data folder, "data" below this one.
    void WriteRecord(std::string_view key, std::string_view json) const;

private:
    std::filesystem::path _path;
};

// The saved records of a player at the given level who bought the game free of ads, by record key.
std::map<std::string, std::string> PlayerAtLevel(int32_t level);

// The real game on the driver, started over saved records of its own.
class Session {
public:
    enum class Sound { Silent, Played };

    Session(PixelSize size, const std::map<std::string, std::string>& records, Sound sound = Sound::Silent);

    Drive::Driver& GetDriver() { return *_driver; }

private:
    ScratchFolder _folder;
    Assets _assets{Assets::DefaultRoot()};
    Platform::DiskFileStore _files;
    std::unique_ptr<AudioOutput> _audio;
    const Platform::Outages _none;
    std::optional<Drive::Driver> _driver;
};

}
