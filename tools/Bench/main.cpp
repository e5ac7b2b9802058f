#include "App/CommandLine.h"
#include "Bench/BoardBench.h"
#include "Bench/CrowdScene.h"
#include "Bench/LeagueBench.h"
#include "Bench/SearchBench.h"
#include "Engine/Audio/SilentAudioOutput.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Window.h"

#include <algorithm>
#include <chrono>

namespace YmoGames::Mivora::Bench {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr PixelSize ScreenSize{720, 1280};
constexpr int Frames = 600;
constexpr float PanStep = 1e-4f;

double MillisecondsSince(SteadyClock::time_point start)
{
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

void Report(std::string_view situation, const std::function<void()>& runFrame, const FrameStats& stats)
{
    std::vector<double> times;
    for (int frame = 0; frame < Frames; ++frame) {
        const auto start = SteadyClock::now();
        runFrame();
        times.push_back(MillisecondsSince(start));
    }
    std::ranges::sort(times);
    fmt::print("{:<14} median {:5.2f} ms, 99th percentile {:5.2f} ms, {:2} draw calls, {} triangles\n", situation,
               times[Frames / 2], times[Frames * 99 / 100], stats.drawCalls, stats.triangles);
}

// A frame's time runs until the driver has finished its last pixel.
void Measure(const std::string& scene, const std::string& picture)
{
    const auto launch = SteadyClock::now();
    Assets assets(Assets::DefaultRoot());
    const Window window({.title = "Mivora", .size = ScreenSize, .isOffscreen = true});
    Renderer renderer(assets);
    SilentAudioOutput silence;
    Runtime runtime(assets, silence, 1);
    runtime.canvas.Resize(ScreenSize);
    if (scene.empty())
        BuildCrowdScene(runtime);
    else
        runtime.factory.Instantiate(scene, runtime.scene.Root());

    FrameStats stats;
    const auto runFrame = [&] {
        runtime.RunFrame(1.f / 60, [&] { stats = renderer.Draw(runtime); });
        renderer.Finish();
    };
    runFrame();
    fmt::print("first frame    {:.0f} ms\n", MillisecondsSince(launch));

    Report("steady", runFrame, stats);
    if (!picture.empty())
        renderer.Capture(ScreenSize).SavePng(picture);

    // The worst case: nothing stands still on screen, so nothing can be kept from the last frame.
    if (const Camera* camera = Camera::Main(runtime.scene)) {
        const auto pan = [&] {
            camera->GetObject().position.x += PanStep;
            runFrame();
        };
        Report("camera moving", pan, stats);
    }
}

}

}

int main(int argc, char** argv)
{
    using namespace YmoGames::Mivora;

    CommandLine commandLine(
        "mivora-bench", "[TEMPLATE]",
        "Times the frames of a template at 720x1280; by default, of 70 seats, 60 people and 60 widgets.");
    std::string picture;
    bool search = false;
    bool board = false;
    Bench::BoardRun boardRun;
    commandLine.AddFlag("--board", "time the real game over the fullest board instead", board);
    commandLine.AddFlag("--small", "with --board: over a small board", boardRun.small);
    commandLine.AddFlag("--lift", "with --board: hold a block up in the picture", boardRun.lift);
    commandLine.AddFlag("--banner", "with --board: with the ad banner under the level", boardRun.banner);
    commandLine.AddOption("--size", "WxH", "with --board: the window's size (default: 720x1280)",
                          [&](std::string_view value) {
                              const size_t cross = value.find('x');
                              const auto width = YmoGames::ParseNumber<int>(value.substr(0, cross));
                              const auto height = YmoGames::ParseNumber<int>(value.substr(cross + 1));
                              if (cross == std::string_view::npos || !width || !height || *width < 1 || *height < 1)
                                  return false;
                              boardRun.size = {*width, *height};
                              return true;
                          });
    commandLine.AddOption("--skin", "N", "with --board: dress the board in skin N of every kind (default: 0)",
                          [&](std::string_view value) {
                              const auto skin = YmoGames::ParseNumber<int32_t>(value);
                              if (!skin || *skin < 0)
                                  return false;
                              boardRun.skin = *skin;
                              return true;
                          });
    bool league = false;
    commandLine.AddFlag("--league", "time the league's list of a hundred rows while it scrolls instead", league);
    commandLine.AddFlag("--search", "time the way-finding of people on open boards instead", search);
    commandLine.AddOption("--shot", "FILE.png", "save the last frame",
                          [&](std::string_view path) { return !(picture = path).empty(); });
    return commandLine.Run({argv, argv + argc}, [&] {
        if (search)
            Bench::MeasureSearch();
        else if (league)
            Bench::MeasureLeague(boardRun.size);
        else if (board) {
            boardRun.picture = picture;
            Bench::MeasureBoard(boardRun);
        } else
            Bench::Measure(commandLine.Operand(), picture);
    });
}
