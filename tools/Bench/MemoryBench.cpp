#include "Bench/MemoryBench.h"

#include "Bench/BoardBench.h"
#include "Bench/Process.h"
#include "Bench/Session.h"
#include "Drive/BoardView.h"
#include "Drive/PopupCatalog.h"
#include "Drive/Survey.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Strings.h"
#include "Gameplay/GameplayController.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

namespace YmoGames::Mivora::Bench {

namespace {

using namespace std::chrono_literals;

constexpr PixelSize ScreenSize{720, 1280};
// Past every lesson, so that nothing but the levels and their popups comes up.
constexpr int32_t FirstLevel = 60;
// One frame in so many is drawn, which shows every screen that the levels pass through.
constexpr int DrawnFrameEvery = 30;
constexpr double LongestWait = 60;
constexpr double PopupOpening = 0.6;
constexpr double CountingUp = 4.4;
constexpr std::string_view FiguresLine = "memory:";

// The first of the widgets that a tap would reach now, if any.
std::optional<std::string> Tappable(Drive::Driver& driver, std::span<const std::string_view> names)
{
    const std::vector<Drive::SeenWidget> seen = Drive::Survey(driver.GetRuntime());
    for (const std::string_view name : names) {
        if (std::ranges::any_of(seen, [&](const auto& widget) { return widget.name == name && widget.isTappable; }))
            return std::string(name);
    }
    return std::nullopt;
}

void WaitUntil(Drive::Driver& driver, const std::function<bool()>& done, std::string_view what)
{
    for (double waited = 0; !done(); waited += Drive::Driver::FrameTime) {
        if (waited > LongestWait)
            throw Error("{}: waited {} s in vain", what, LongestWait);
        driver.Step();
    }
}

bool IsWon()
{
    return Drive::OpenPopupNames() == std::vector<std::string>{"PopupLevelCompleteCampaignCtrl"};
}

// Waits until one of the widgets can be tapped, and taps it once its popup has finished coming in.
void TapWhenReady(Drive::Driver& driver, std::span<const std::string_view> names)
{
    WaitUntil(driver, [&] { return Tappable(driver, names).has_value(); }, names.front());
    driver.Wait(PopupOpening);
    const std::string name = *Tappable(driver, names);
    driver.Tap(name);
}

// From the home screen to the level-complete popup's claim, as a player would.
void PlayOneLevel(Drive::Driver& driver)
{
    CloseEveryPopup(driver);
    constexpr std::string_view LevelButtons[] = {"btnLevelNormal", "btnLevelHard", "btnLevelHardest"};
    TapWhenReady(driver, LevelButtons);
    // The start popup's own play button wears the level's difficulty.
    constexpr std::string_view Play[] = {"btnPlay", "btnLevelNormal", "btnLevelHard", "btnLevelHardest"};
    TapWhenReady(driver, Play);
    Drive::Solve(driver);
    WaitUntil(driver, IsWon, "the level-complete popup");
    // The popup counts up what was won before it lets the player claim it.
    driver.Wait(CountingUp);
    constexpr std::string_view Claim[] = {"btnClaim"};
    TapWhenReady(driver, Claim);
    driver.Wait(4);
}
}

void PlayLevels(int levels)
{
    // Sound too, as the game plays it, into no device.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Session session(ScreenSize, PlayerAtLevel(FirstLevel), Session::Sound::Played);
    Drive::Driver& driver = session.GetDriver();
    WaitForTheHomeScreen(driver);

    int mostDrawCalls = 0;
    int frame = 0;
    bool isFirstLevel = true;
    driver.SetFrameObserver([&] {
        const bool isCelebrating = isFirstLevel && !GameplayController::Instance()->GameplayRunning()
                                && !GameplayController::Instance()->listMapPos.empty();
        if (++frame % DrawnFrameEvery == 0 || isCelebrating)
            mostDrawCalls = std::max(mostDrawCalls, driver.Draw().drawCalls);
    });
    for (int level = 0; level < levels; ++level) {
        PlayOneLevel(driver);
        isFirstLevel = false;
    }
    driver.SetFrameObserver({});
    fmt::print(stderr, "{} {} {} {} {}\n", FiguresLine, levels, StatusKilobytes("RssAnon"), StatusKilobytes("VmHWM"),
               mostDrawCalls);
}

MemoryFigures MeasureMemory(const std::filesystem::path& self, int levels)
{
    Process process(self, {"--levels", std::to_string(levels)}, {});
    const auto line = process.WaitForLine(FiguresLine, std::chrono::seconds(60 * 30));
    if (!line)
        throw Error("the levels were not played to their end");
    std::istringstream fields(line->text.substr(line->text.find(FiguresLine) + FiguresLine.size()));
    MemoryFigures figures;
    int64_t anonymous = 0;
    int64_t peak = 0;
    fields >> figures.levels >> anonymous >> peak >> figures.mostDrawCalls;
    figures.anonymous = static_cast<double>(anonymous) / 1024;
    figures.peakResident = static_cast<double>(peak) / 1024;
    return figures;
}

}
