/*
 * Runs the game binary as a child process, and reads its log to time a launch or its processor
 * time to see what it costs off the screen. Both measurements first write a player's records into
 * a scratch folder and point the game's folders there. Launches are timed offscreen; the minimised
 * run has an X display of its own, finds the game's window by process id and unmaps it before
 * measuring.
 */
#include "Bench/LaunchBench.h"

#include "Bench/Process.h"
#include "Bench/Session.h"
#include "Engine/Core/Error.h"

#include <fmt/core.h>

#include <algorithm>
#include <thread>

namespace YmoGames::Mivora::Bench {

namespace {

using namespace std::chrono_literals;

// Lines that the game logs when it is verbose.
constexpr std::string_view FirstFrameLine = "first frame shown";
constexpr std::string_view SplashEndLine = "===>>> StartGame";
// Granted to each awaited line afresh, so one launch may take up to two minutes before it counts
// as failed.
constexpr auto Patience = 60s;
constexpr auto Settling = 3s;
// Processor time comes in clock ticks; at 100 ticks a second, one tick is 0.1 percent of this
// span.
constexpr auto MeasuredTime = 10s;
// A returning player, so that the splash gives way to the home screen.
constexpr int32_t Level = 20;

std::vector<std::string> GameArguments(const ScratchFolder& folder)
{
    return {"--verbose",
            "--size",
            "720x1280",
            "--data-dir",
            (folder.Path() / "data").string(),
            "--services-dir",
            (folder.Path() / "services").string(),
            "--config-dir",
            (folder.Path() / "config").string()};
}

double SecondsBetween(SteadyClock::time_point from, SteadyClock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Sorts its own copy. The list must not be empty; an even count gives the upper middle value, so
// 1, 2, 3, 4 yields 3.
double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void MakeReturningPlayer(const ScratchFolder& folder)
{
    for (const auto& [key, json] : PlayerAtLevel(Level))
        folder.WriteRecord(key, json);
}

// A display of its own for the window, taken down with the object.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        // A socket file marks a number as taken; the search covers 90 to 199.
        for (int number = 90; number < 200 && !_server; ++number) {
            if (std::filesystem::exists(fmt::format("/tmp/.X11-unix/X{}", number)))
                continue;
            _name = fmt::format(":{}", number);
            _server.emplace("/usr/bin/Xvfb",
                            std::vector<std::string>{_name, "-nolisten", "tcp", "-screen", "0", "800x1400x24"},
                            std::map<std::string, std::string>{});
        }
        if (!_server)
            throw Error("no display number is free");
        const std::filesystem::path socket = fmt::format("/tmp/.X11-unix/X{}", _name.substr(1));
        // The server makes its socket as it comes up; this looks every 50 ms, for about five
        // seconds in all.
        for (int tries = 0; !std::filesystem::exists(socket); ++tries) {
            if (tries == 100)
                throw Error("Xvfb did not start");
            std::this_thread::sleep_for(50ms);
        }
    }

    const std::string& Name() const { return _name; }

private:
    std::string _name;
    std::optional<Process> _server;
};

}

LaunchFigures MeasureLaunch(const std::filesystem::path& game, int launches)
{
    const ScratchFolder folder;
    MakeReturningPlayer(folder);
    const std::map<std::string, std::string> environment{
        {"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}, {"LIBGL_ALWAYS_SOFTWARE", "1"}};
    std::vector<double> firstFrames;
    std::vector<double> splashEnds;
    // The first launch makes the services' files and warms the disk's cache; it is not counted.
    for (int launch = 0; launch <= launches; ++launch) {
        // One run more than asked for: five launches start six processes, all on the same folder.
        Process process(game, GameArguments(folder), environment);
        const auto firstFrame = process.WaitForLine(FirstFrameLine, Patience);
        // Must follow the wait for the first frame: lines read on the way to a match are dropped.
        const auto splashEnd = process.WaitForLine(SplashEndLine, Patience);
        if (!firstFrame || !splashEnd)
            throw Error("the game did not reach the end of its splash");
        process.Terminate();
        if (launch == 0)
            continue;
        firstFrames.push_back(SecondsBetween(process.StartTime(), firstFrame->time));
        splashEnds.push_back(SecondsBetween(process.StartTime(), splashEnd->time));
    }
    return {Median(firstFrames), Median(splashEnds), launches};
}

MinimisedFigures MeasureMinimised(const std::filesystem::path& game)
{
    for (const char* tool : {"/usr/bin/Xvfb", "/usr/bin/xdotool"}) {
        if (!std::filesystem::exists(tool))
            return {std::nullopt, fmt::format("needs {}", std::filesystem::path(tool).filename().string())};
    }
    // Declared before the game's process and so destroyed after it: the display outlives the game.
    const VirtualDisplay display;
    const ScratchFolder folder;
    MakeReturningPlayer(folder);
    Process process(game, GameArguments(folder),
                    {{"DISPLAY", display.Name()},
                     {"SDL_VIDEODRIVER", "x11"},
                     {"SDL_AUDIODRIVER", "dummy"},
                     {"LIBGL_ALWAYS_SOFTWARE", "1"}});
    if (!process.WaitForLine(SplashEndLine, Patience))
        return {std::nullopt, "the game did not start"};
    process.Idle(Settling);

    // Without a window manager, minimising is what one does to an iconified window: it takes it off the screen.
    Process search("/usr/bin/xdotool", {"search", "--sync", "--pid", std::to_string(process.Id())},
                   {{"DISPLAY", display.Name()}});
    // An empty text matches any line, so this takes the first one printed, used below as the
    // window's id.
    const auto window = search.WaitForLine("", Patience);
    if (!window || search.WaitForExit() != 0)
        return {std::nullopt, "xdotool found no window to minimise"};
    Process minimise("/usr/bin/xdotool", {"windowunmap", window->text}, {{"DISPLAY", display.Name()}});
    if (minimise.WaitForExit() != 0)
        return {std::nullopt, "xdotool could not minimise the window"};
    process.Idle(Settling);

    const auto before = process.ProcessorTime();
    const auto start = SteadyClock::now();
    // Idle keeps emptying the pipe; a verbose game could otherwise block on a full one and seem to
    // use less time.
    process.Idle(MeasuredTime);
    const double used = (process.ProcessorTime() - before).count();
    // Half a second of processor time over ten seconds gives 5; several busy threads can pass 100.
    return {100 * used / SecondsBetween(start, SteadyClock::now()), ""};
}

}
