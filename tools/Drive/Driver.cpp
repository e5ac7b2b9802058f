/*
 * Runs the game one frame at a time. Each input call hands its event to the runtime and then takes
 * one step, and a step moves the wall clock and the game by the same amount. Waiting, tapping and
 * opening are built on these steps. Widgets are found by surveying the scene, popups through the
 * two catalogs. The first picture creates the window and the renderer, and later pictures reuse
 * them.
 */
#include "Drive/Driver.h"

#include "BaseGame/GameManager.h"
#include "Drive/BoardView.h"
#include "Drive/PopupCatalog.h"
#include "Drive/Survey.h"
#include "Engine/Core/Error.h"

#include <algorithm>
#include <cmath>

namespace YmoGames::Mivora::Drive {

namespace {

// Seconds of game frames, not of real time: at 60 frames a second, Open gives up after about 3600
// steps.
constexpr float LongestStartUp = 60;

}

Driver::Screen::Screen(Assets& assets, PixelSize size)
    : window({.title = "Mivora", .size = size, .isOffscreen = true})
    , renderer(assets)
{
}

Driver::Driver(Assets& assets, const Settings& settings, const Surroundings& surroundings)
    : _clock(settings.now)
    , _game(assets, surroundings.audio, {_clock, surroundings.files, settings.options.folders, surroundings.outages},
            settings.seed, settings.options.size.value_or(DefaultSize))
{
    // No observer can be set yet, so this first frame goes unobserved.
    Step();
}

void Driver::Step()
{
    // The wall clock moves on even while the game is paused, when no frame runs.
    _clock.Advance(FrameTime);
    if (!GetRuntime().IsPaused() && !GetRuntime().WantsToQuit())
        GetRuntime().RunFrame(FrameTime);
    if (_frameObserver)
        _frameObserver();
}

void Driver::Wait(double seconds)
{
    // Rounded to whole frames: 0.5 s is 30 steps, and less than half a frame is none.
    for (auto frames = std::llround(seconds / FrameTime); frames > 0; --frames)
        Step();
}

void Driver::Press(Vec2 pixel)
{
    // The point is kept because Release takes none and lifts the pointer where it last was.
    GetRuntime().input.Press(_pointer = pixel);
    Step();
}

void Driver::Move(Vec2 pixel)
{
    GetRuntime().input.Move(_pointer = pixel);
    Step();
}

void Driver::Release()
{
    GetRuntime().input.Release(_pointer);
    Step();
}

void Driver::Type(std::string_view text)
{
    GetRuntime().input.Type(text);
    Step();
}

void Driver::Tap(std::string_view widgetName)
{
    const std::vector<SeenWidget> widgets = Survey(GetRuntime());
    // The search runs from the back, so of several widgets with one name the last surveyed is
    // tapped.
    const auto topmost =
        std::find_if(widgets.rbegin(), widgets.rend(), [&](const SeenWidget& seen) { return seen.name == widgetName; });
    if (topmost == widgets.rend())
        throw Error("no widget named \"{}\" is visible", widgetName);
    TapAt(topmost->pixels.Center());
}

void Driver::TapAt(Vec2 pixel)
{
    Press(pixel);
    Release();
}

void Driver::Open(std::string_view className)
{
    const auto& popups = PopupCatalog();
    const auto& lessons = LessonCatalog();
    const auto popup = popups.find(className);
    const auto lesson = lessons.find(className);
    if (popup == popups.end() && lesson == lessons.end())
        throw Error("there is no popup \"{}\"", className);
    const std::function<void()>& open = popup != popups.end() ? popup->second : lesson->second;

    for (int frame = 0; GameManager::Instance()->initProgress < GameManager::RecordsLoaded; ++frame) {
        if (frame * FrameTime > LongestStartUp)
            throw Error("the game has not loaded its records");
        Step();
    }
    open();
    Step();
}

FrameStats Driver::Draw()
{
    Runtime& runtime = GetRuntime();
    if (!_screen)
        _screen.emplace(runtime.assets, runtime.canvas.Pixels());
    runtime.canvas.LayOut();
    const FrameStats stats = _screen->renderer.Draw(runtime);
    _screen->renderer.Finish();
    return stats;
}

Bitmap Driver::Capture()
{
    // Draw also creates the screen that the next line reads from.
    Draw();
    return _screen->renderer.Capture(GetRuntime().canvas.Pixels());
}

Json Driver::Dump()
{
    Json::Array widgets;
    for (const SeenWidget& seen : Survey(GetRuntime())) {
        // Corner and size are rounded apart, so x + w can miss the rounded right edge by a pixel:
        // 10.4 and 20.4 give 10 + 20 = 30, while the edge at 30.8 rounds to 31.
        const PixelSize corner = glm::round(seen.pixels.min);
        const PixelSize size = glm::round(seen.pixels.Size());
        widgets.emplace_back(Json::Members{{"name", seen.name},
                                           {"text", seen.text},
                                           {"x", corner.x},
                                           {"y", corner.y},
                                           {"w", size.x},
                                           {"h", size.y},
                                           {"tappable", seen.isTappable}});
    }

    const std::vector<std::string> popups = OpenPopupNames();
    Json::Members dump{{"popups", Json::Array(popups.begin(), popups.end())}, {"widgets", std::move(widgets)}};
    // Without a board the key is left out, not set to null.
    if (auto board = DescribeBoard(*this))
        dump.emplace_back("board", std::move(*board));
    return dump;
}

}
