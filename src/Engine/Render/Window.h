#pragma once

#include "Engine/Core/Math.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace YmoGames::inline Engine {

class Runtime;
struct Bitmap;

// The window with its GL context, and the source of the player's input. Throws Error when it cannot be had.
class Window {
public:
    struct Settings {
        std::string title;
        // Without one: portrait, as tall as the display comfortably allows.
        std::optional<PixelSize> size;
        bool isFullscreen = false;
        // A surface in memory that needs no display.
        bool isOffscreen = false;
    };

    explicit Window(const Settings& settings);
    ~Window();

    PixelSize DrawableSize() const;
    void SetIcon(const Bitmap& icon);

    // Hands the waiting events to the run. While that is paused, sleeps until there is one.
    void PumpEvents(Runtime& runtime);

    void Present();

private:
    // Keeps SDL's video running for as long as the window and its context need it.
    struct Video {
        explicit Video(bool isOffscreen);
        ~Video();
    };

    void Dispatch(const SDL_Event& event, Runtime& runtime) const;
    Vec2 ToPixels(int x, int y) const;

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}
