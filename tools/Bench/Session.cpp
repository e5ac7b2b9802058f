/*
 * Sets up a game driver over a temporary folder filled with the given records. The folder and the
 * audio output come first, then the records are written, and only then is the driver made, so that
 * it starts over them.
 */
#include "Bench/Session.h"

#include "Engine/Audio/SilentAudioOutput.h"
#include "Engine/Audio/SoundDevice.h"

#include <fmt/core.h>

#include <fstream>

namespace YmoGames::Mivora::Bench {

ScratchFolder::ScratchFolder()
{
    // mkdtemp writes the folder's final name over the X's, so it needs a buffer that can be
    // changed.
    std::string pattern = std::filesystem::temp_directory_path() / "mivora-bench-XXXXXX";
    _path = mkdtemp(pattern.data());
}

ScratchFolder::~ScratchFolder()
{
    // With an error code remove_all reports a failure instead of throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void ScratchFolder::WriteRecord(std::string_view key, std::string_view json) const
{
    std::filesystem::create_directories(_path / "data");
    // The unnamed stream closes at the end of this statement, which flushes the record.
    std::ofstream(_path / "data" / fmt::format("SFGuest_{}.json", key)) << json;
}

std::map<std::string, std::string> PlayerAtLevel(int32_t level)
{
    return {{"GameplayDbModel", fmt::format(R"({{"levelSelected":{0},"levelHighest":{0}}})", level)},
            {"ShopDbModel", R"({"removeAd":true})"}};
}

Session::Session(PixelSize size, const std::map<std::string, std::string>& records, Sound sound)
    : _audio(sound == Sound::Played ? OpenSoundDevice(_assets.Root() / "sounds")
                                    : std::make_unique<SilentAudioOutput>())
{
    for (const auto& [key, json] : records)
        _folder.WriteRecord(key, json);
    Drive::Driver::Settings settings;
    settings.options.size = size;
    settings.options.folders = {_folder.Path() / "data", _folder.Path() / "services", _folder.Path() / "config"};
    _driver.emplace(_assets, settings, Drive::Driver::Surroundings{_files, *_audio, _none});
}

}
