#pragma once

#include "App/Game.h"
#include "App/Options.h"
#include "Engine/Core/Json.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Window.h"
#include "Platform/Clock/WallClock.h"

#include <functional>

namespace YmoGames::Mivora::Drive {

// Runs the real game without a window, on a virtual clock, as fast as it can. It opens a GL context only for a
// picture. Whatever cannot be done throws Error.
class Driver {
public:
    static constexpr float FrameTime = 1.f / 60;
    static constexpr PixelSize DefaultSize{540, 960};

    struct Settings {
        Options options;
        uint64_t seed = 1;
        // Noon on a Wednesday in the middle of a month, far from every reset.
        Platform::UnixTime now = 1'781'697'600;
    };

    // What lies around the game, and what a test may swap or watch. It must outlive the driver.
    struct Surroundings {
        Platform::FileStore& files;
        AudioOutput& audio;
        const Platform::Outages& outages;
    };

    // Runs the first frame.
    Driver(Assets& assets, const Settings& settings, const Surroundings& surroundings);

    Platform::UnixTime Now() const { return _clock.Now(); }
    Runtime& GetRuntime() { return _game.runtime; }

    void Step();
    void Wait(double seconds);

    // Each runs one frame. Points are in pixels from the top left.
    void Press(Vec2 pixel);
    void Move(Vec2 pixel);
    void Release();
    void Type(std::string_view text);

    void Tap(std::string_view widgetName);
    void TapAt(Vec2 pixel);

    // Runs after every frame that the driver runs; a benchmark draws some of them.
    void SetFrameObserver(std::function<void()> observer) { _frameObserver = std::move(observer); }

    void MoveClock(double seconds) { _clock.Advance(seconds); }
    void SetBackground(bool inBackground) { GetRuntime().SetPaused(inBackground); }
    // Lets start-up load the records first.
    void Open(std::string_view className);

    // Draws the scene as it stands, and waits until the picture is complete.
    FrameStats Draw();
    Bitmap Capture();
    Json Dump();

private:
    // The renderer needs the window's context, so the two come and go together.
    struct Screen {
        Screen(Assets& assets, PixelSize size);

        Window window;
        Renderer renderer;
    };

    Platform::VirtualClock _clock;
    Game _game;
    std::optional<Screen> _screen;
    Vec2 _pointer{0};
    std::function<void()> _frameObserver;
};

}
