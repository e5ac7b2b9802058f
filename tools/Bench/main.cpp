/*
 * Reads the command line and runs either one chosen measurement or, by default, all of them. The
 * options only fill variables in main; the callback given to CommandLine::Run then picks one
 * branch from them. MeasureAll gathers the figures of the separate benches into a Table, and its
 * verdict becomes the exit status. Measure, for a template or the crowd scene, draws its own
 * frames on an offscreen window and passes their times to Report.
 */
#include "App/CommandLine.h"
#include "Bench/BoardBench.h"
#include "Bench/CrowdScene.h"
#include "Bench/LaunchBench.h"
#include "Bench/LeagueBench.h"
#include "Bench/MemoryBench.h"
#include "Bench/PopupBench.h"
#include "Bench/SearchBench.h"
#include "Bench/Table.h"
#include "Engine/Audio/SilentAudioOutput.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Window.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace YmoGames::Mivora::Bench {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr PixelSize ScreenSize{720, 1280};
constexpr int Frames = 600;
// Over 600 frames the camera drifts by only about 0.06 units, so the view stays nearly the same
// while its position changes in each frame.
constexpr float PanStep = 1e-4f;

double MillisecondsSince(SteadyClock::time_point start)
{
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// The stats are taken by reference because runFrame overwrites them; the counts printed are those
// of the last frame, not a sum or a mean.
void Report(std::string_view situation, const std::function<void()>& runFrame, const FrameStats& stats)
{
    std::vector<double> times;
    for (int frame = 0; frame < Frames; ++frame) {
        const auto start = SteadyClock::now();
        runFrame();
        times.push_back(MillisecondsSince(start));
    }
    // Sorting puts the median of the 600 times at entry 300 and the 99th percentile at entry 594.
    std::ranges::sort(times);
    fmt::print("{:<14} median {:5.2f} ms, 99th percentile {:5.2f} ms, {:2} draw calls, {} triangles\n", situation,
               times[Frames / 2], times[Frames * 99 / 100], stats.drawCalls, stats.triangles);
}

// A frame's time runs until the driver has finished its last pixel.
void Measure(const std::string& scene, const std::string& picture)
{
    // The clock starts before the assets, window and renderer are made, so the time of the first
    // frame includes all of that setup.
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
        // The scene advances by a fixed sixtieth of a second, however long the frame really took.
        // Finish comes inside the timed call, or the time could leave out drawing that is still
        // under way.
        runtime.RunFrame(1.f / 60, [&] { stats = renderer.Draw(runtime); });
        renderer.Finish();
    };
    // The first frame is drawn outside Report, so its one-time costs stay out of the steady
    // figures.
    runFrame();
    fmt::print("first frame    {:.0f} ms\n", MillisecondsSince(launch));

    Report("steady", runFrame, stats);
    // The picture is taken before the camera starts to move, so it shows the scene from its own
    // viewpoint.
    if (!picture.empty())
        renderer.Capture(ScreenSize).SavePng(picture);

    // The worst case: nothing stands still on screen, so nothing can be kept from the last frame.
    if (const Camera* camera = Camera::Main(runtime.scene)) {
        // Going through runFrame keeps the same stats variable up to date, which Report reads
        // afterwards.
        const auto pan = [&] {
            camera->GetObject().position.x += PanStep;
            runFrame();
        };
        Report("camera moving", pan, stats);
    }
}

}

constexpr int Launches = 5;
constexpr int Levels = 50;

// The window exists only for this call, and the name is read before it closes. MeasureAll sets
// LIBGL_ALWAYS_SOFTWARE before it calls this, and the name depends on that order.
std::string SoftwareDriverName()
{
    const Window window({.title = "Mivora", .size = ScreenSize, .isOffscreen = true});
    return Renderer::DriverName();
}

// On Linux /proc/self/exe links to the running program, so the game is looked for beside it,
// whatever the working directory is.
std::filesystem::path Folder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// LIBGL_ALWAYS_SOFTWARE is left as the environment has it, unlike in MeasureAll, so these figures
// need not come from software rendering.
void MeasureLaunchAndMinimised()
{
    const LaunchFigures launch = MeasureLaunch(Folder() / "mivora", Launches);
    fmt::print("launch         first frame {:.2f} s, end of the splash bar {:.2f} s, medians of {}\n",
               launch.firstFrame, launch.splashEnd, launch.launches);
    // The test asks whether there is a value, so a measured use of 0 % is still printed as a
    // figure.
    const MinimisedFigures minimised = MeasureMinimised(Folder() / "mivora");
    if (minimised.processorPercent)
        fmt::print("minimised      {:.2f} % of one core\n", *minimised.processorPercent);
    else
        fmt::print("minimised      not measured: {}\n", minimised.trouble);
}

// Every figure that the game must keep, each beside its limit, in software rendering at 720x1280.
int MeasureAll()
{
    // Mesa's software renderer, whatever the machine has; the games that are started from here inherit it.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    const std::filesystem::path folder = Folder();
    // Read before the first bench, so that the load made by the benches themselves does not hide
    // what the machine was already doing.
    const std::string loadBefore = LoadAverage();
    fmt::print("Renderer {}, {}x{}, load average {} at the start\n\n", SoftwareDriverName(), ScreenSize.x, ScreenSize.y,
               loadBefore);

    // The benches run one after another, so that none takes processor time from the next.
    const LaunchFigures launch = MeasureLaunch(folder / "mivora", Launches);
    const BoardFigures board = MeasureBoard({});
    const LeagueFigures league = MeasureLeague(ScreenSize);
    const PopupFigures popups = MeasurePopups(ScreenSize);
    const MemoryFigures memory = MeasureMemory(folder / "mivora-bench", Levels);
    const MinimisedFigures minimised = MeasureMinimised(folder / "mivora");

    Table table;
    const std::string launches = fmt::format("median of {}", launch.launches);
    table.Add({"Launch to first frame", "s", 0.3, launch.firstFrame, launches});
    table.Add({"Launch to the end of the splash bar", "s", 1.5, launch.splashEnd, launches});
    // Each screen is listed once here and used twice below: for its two rows of frame times and
    // for the overall count of draw calls.
    const std::pair<std::string, FrameFigures> screens[] = {{"fullest board, guests walking", board.walking},
                                                            {"fullest board, guests seated", board.seated},
                                                            {"home screen", league.home},
                                                            {"league list, standing", league.still},
                                                            {"league list, scrolling", league.scrolling}};
    for (const auto& [screen, frames] : screens) {
        table.Add({fmt::format("Frame on the {}: median", screen), "ms", 12, frames.median});
        table.Add({fmt::format("Frame on the {}: 99th percentile", screen), "ms", 16.7, frames.percentile99});
    }
    // This takes the highest count among building the board, opening the league, the popups and
    // the levels; the loop after it adds the five screens. With counts of 40, 35, 52 and 48 here
    // and at most 55 on a screen, the row shows 55.
    int drawCalls = std::max(
        {board.building.mostDrawCalls, league.opening.mostDrawCalls, popups.mostDrawCalls, memory.mostDrawCalls});
    for (const auto& [screen, frames] : screens)
        drawCalls = std::max(drawCalls, frames.mostDrawCalls);
    table.Add({"Draw calls in any frame", "", 60, drawCalls,
               fmt::format("all of the above, {} popups opening, {} levels", popups.popups, memory.levels)});
    table.Add({"Own work in the worst frame, building the fullest board", "ms", 8, board.building.worstMilliseconds});
    table.Add({"Own work in the worst frame, opening the league", "ms", 8, league.opening.worstMilliseconds});
    table.Add(
        {"Own work in the worst frame, opening a popup", "ms", 8, popups.worst.worstMilliseconds, popups.worstPopup});
    const std::string levels = fmt::format("{} levels played", memory.levels);
    table.Add({"Anonymous memory after the levels", "MB", 64, memory.anonymous, levels});
    table.Add({"Peak resident memory", "MB", 170, memory.peakResident, levels});
    // Without a measurement the note carries the reason, the row counts as not met, and the whole
    // run returns 1.
    table.Add({"Processor use while minimised, of one core", "%", 1, minimised.processorPercent,
               minimised.processorPercent ? "over 10 s, under Xvfb" : minimised.trouble});
    table.Print();
    fmt::print("\nLoad average {} at the start, {} at the end\n", loadBefore, LoadAverage());
    return table.AllMet() ? 0 : 1;
}

}

// Options are stored first and acted on later, inside the callback, so their order on the command
// line does not matter.
int main(int argc, char** argv)
{
    using namespace YmoGames::Mivora;

    CommandLine commandLine("mivora-bench", "[TEMPLATE]",
                            "Measures the game in software rendering at 720x1280 and prints every figure beside its "
                            "limit; with an option or "
                            "a template, one part of it.");
    // Empty means that no picture is wanted. Only the template or crowd scene and the --board run
    // use it.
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
                              // For "720x1280" the cross is at 3, which leaves "720" and "1280".
                              // Without a cross, npos + 1 wraps to 0, so both calls to substr stay
                              // in range, and the test for npos then refuses the value.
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
                              // Returning false refuses the value and leaves the skin as it was.
                              if (!skin || *skin < 0)
                                  return false;
                              boardRun.skin = *skin;
                              return true;
                          });
    bool launch = false;
    commandLine.AddFlag("--launch", "time only the launches of the game and its processor use while minimised", launch);
    bool crowd = false;
    commandLine.AddFlag("--crowd", "time a scene of 70 seats, 60 people and 60 widgets instead", crowd);
    // Zero stands for "not given", which is why the option accepts only numbers above it.
    int levels = 0;
    commandLine.AddOption("--levels", "N", "play N levels with their solutions and print the memory held after them",
                          [&](std::string_view value) {
                              const auto count = YmoGames::ParseNumber<int>(value);
                              return count && (levels = *count) > 0;
                          });
    bool league = false;
    commandLine.AddFlag("--league", "time the league's list of a hundred rows while it scrolls instead", league);
    commandLine.AddFlag("--search", "time the way-finding of people on open boards instead", search);
    // An empty path is refused, as it would look the same as no option at all.
    commandLine.AddOption("--shot", "FILE.png", "save the last frame",
                          [&](std::string_view path) { return !(picture = path).empty(); });
    int status = 0;
    // The first branch that fits wins, so a template goes before --crowd, and --launch before
    // --board. The league branch uses boardRun.size, so --size has an effect there too.
    const int ran = commandLine.Run({argv, argv + argc}, [&] {
        if (!commandLine.Operand().empty() || crowd)
            Bench::Measure(commandLine.Operand(), picture);
        else if (launch)
            Bench::MeasureLaunchAndMinimised();
        else if (levels > 0)
            Bench::PlayLevels(levels);
        else if (search)
            Bench::MeasureSearch();
        else if (league)
            Bench::MeasureLeague(boardRun.size);
        else if (board) {
            // The path is copied only now, because --shot is stored apart from the board's own
            // options.
            boardRun.picture = picture;
            Bench::MeasureBoard(boardRun);
        } else
            status = Bench::MeasureAll();
    });
    // A status from the command line itself goes first; otherwise only MeasureAll can make the
    // result nonzero.
    return ran != 0 ? ran : status;
}
