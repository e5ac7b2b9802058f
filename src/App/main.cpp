/*
 * Starts the game: it parses the options, opens the window and sound, runs frames until the game
 * wants to quit, and may replace the process with a fresh one. Play owns everything a run needs as
 * local variables, so returning from it closes the run in reverse order. Only then does main look
 * at whether a restart was asked for.
 */
#include "App/Game.h"
#include "App/Options.h"
#include "Engine/Audio/SoundDevice.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/PictureLibrary.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Window.h"
#include "Platform/Files/DiskFileStore.h"
#include "Platform/Files/FolderLock.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <random>
#include <thread>

namespace YmoGames::Mivora {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Integer division gives 16,666 microseconds, a hair under a sixtieth of a second.
constexpr std::chrono::microseconds ShortestFrame(1'000'000 / 60);
constexpr int IconSize = 128;

void RunFrames(Runtime& runtime, Window& window, Renderer& renderer)
{
    auto lastFrame = SteadyClock::now();
    auto nextFrame = lastFrame;
    while (!runtime.WantsToQuit()) {
        window.PumpEvents(runtime);
        const auto now = SteadyClock::now();
        // The exchange happens before the pause check, so time spent paused is used up bit by bit
        // and does not reach the game as one huge step afterwards.
        const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame, now);
        if (runtime.IsPaused())
            continue;

        runtime.RunFrame(elapsed.count(), [&] {
            renderer.Draw(runtime);
            window.Present();
        });
        if (runtime.clock.frame == 1)
            Log::Debug("first frame shown");

        // Counting from the last deadline keeps the rate exact; a late frame is not made up for.
        nextFrame = std::max(nextFrame + ShortestFrame, SteadyClock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

// Beside the program in the build folder; in the prefix's share folder once installed.
std::filesystem::path FindAssets()
{
    std::filesystem::path beside = Assets::DefaultRoot();
    if (std::filesystem::is_directory(beside))
        return beside;
    return (beside.parent_path() / MIVORA_INSTALLED_ASSETS).lexically_normal();
}

// Tells whether the game asked to start again.
bool Play(const Options& options)
{
    Log::SetVerbose(options.isVerbose);
    // Declared before the game and so released after it: the folder stays locked until the Game
    // destructor has finished.
    const Platform::FolderLock lock(options.folders.data);
    Assets assets(FindAssets());

    Window window({.title = "Mivora", .size = options.size, .isFullscreen = options.isFullscreen});
    window.SetIcon(assets.Pictures().Rasterize(assets.Pictures().Get("app-icon"), PixelSize(IconSize)));
    Renderer renderer(assets);
    const auto audio = OpenSoundDevice(assets.Root() / "sounds");

    const Platform::SystemClock clock;
    Platform::DiskFileStore files;
    const Platform::Outages none;
    // Game is the last local, so it is destroyed first, while the assets, sound, window and
    // services it was built with still exist.
    Game game(assets, *audio, {clock, files, options.folders, none}, std::random_device()(), window.DrawableSize());
    RunFrames(game.runtime, window, renderer);
    return game.runtime.WantsToRestart();
}

// Everything of the last run has been saved and closed; the same program starts again with the same options.
void Restart(char** argv)
{
    Log::Debug("starting again");
    // On Linux this path leads to the running executable, whatever argv[0] says. A successful
    // execv never returns, so the warning is reached only on failure.
    execv("/proc/self/exe", argv);
    Log::Warning("could not start again: {}", std::strerror(errno));
}

}

}

int main(int argc, char** argv)
{
    using namespace YmoGames::Mivora;

    CommandLine commandLine("mivora", "", "Slide the seats so that everybody in the queue finds one of their colour.");
    Options options;
    options.AddTo(commandLine);
    // Stays false when only help or the version was shown, or when Play threw, so neither leads to
    // a restart.
    bool isRestarting = false;
    const int status = commandLine.Run({argv, argv + argc}, [&] { isRestarting = Play(options); });
    if (isRestarting)
        Restart(argv);
    return status;
}
