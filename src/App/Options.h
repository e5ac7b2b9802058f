#pragma once

#include "App/CommandLine.h"
#include "Engine/Core/Math.h"
#include "Platform/Files/Folders.h"

#include <optional>

namespace YmoGames::Mivora {

// What the game can be told when it is started, with or without a window.
struct Options {
    void AddTo(CommandLine& commandLine);

    std::optional<PixelSize> size;
    bool isFullscreen = false;
    bool isVerbose = false;
    Platform::Folders folders = Platform::Folders::Default("mivora");
};

}
