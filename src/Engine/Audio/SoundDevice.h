#pragma once

#include "Engine/Audio/AudioOutput.h"

#include <filesystem>
#include <memory>

namespace YmoGames::inline Engine {

// Plays the folder's WAV files on the machine's sound device, or nothing where there is no device.
std::unique_ptr<AudioOutput> OpenSoundDevice(std::filesystem::path soundFolder);

}
