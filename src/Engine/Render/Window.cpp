/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into input, pause and
 * quit calls on a Runtime. The video subsystem, the window and the context are made in that order,
 * as each needs the one before. PumpEvents empties the event queue before it passes the drawable
 * size to the canvas, and Present shows what has been drawn since.
 */
#include "Engine/Render/Window.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/MutedErrorStream.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Runtime.h"

#include <SDL.h>

namespace YmoGames::inline Engine {

namespace {

constexpr float ShareOfDisplay = 0.9f;
// Used when the display's bounds cannot be read.
constexpr PixelSize FallbackSize{540, 960};
constexpr PixelSize LeastSize{180, 320};

// SDL's own wait wakes a thousand times a second on some systems, and a signal does not end it.
constexpr uint32_t PausedSleepMilliseconds = 100;

PixelSize FitToDisplay()
{
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0)
        return FallbackSize;
    const Vec2 ratio = Vec2(display.w, display.h) / Canvas::ReferenceSize;
    // The smaller ratio fits both ways and keeps the shape: a reference of 1000 x 2000 on a
    // display of 1500 x 1000 would give 0.5, and so a window of 450 x 900.
    return Canvas::ReferenceSize * std::min(ratio.x, ratio.y) * ShareOfDisplay;
}

SDL_Window* CreateWindow(const Window::Settings& settings)
{
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The renderer turns the depth test off before it draws to the screen, so the window asks for
    // no depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const PixelSize size = settings.size ? *settings.size : FitToDisplay();
    const uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI
                         | (settings.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            flags);
}

}

Window::Video::Video(bool isOffscreen)
{
    // SDL reads the driver hint while it initializes video, so it has to be set by then. The
    // override priority makes it win over an environment variable.
    if (isOffscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nothing pumps the events of such a window, so a signal turned into one would never end the program.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Keeps SDL from asking an X11 window manager to suspend compositing for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The muting lasts as long as this statement, so later errors are heard again.
    if (const MutedErrorStream muted; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error("cannot open a display: {}", SDL_GetError());

    // SDL falls back to drawing into memory, where the player would wait for a window that never comes.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // Reached only if no hint or environment variable chose a driver. A constructor that
        // throws gets no destructor call, so the subsystem has to be closed here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("cannot open a display: none is available");
    }
}

Window::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const Settings& settings)
    : _video(settings.isOffscreen)
    , _window(CreateWindow(settings), SDL_DestroyWindow)
    , _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext)
{
    // Without a window the context is null too, so this one check covers both failures.
    if (!_context)
        throw Error("OpenGL ES 3.0 is not available: {}", SDL_GetError());
    if (!settings.isOffscreen)
        SDL_SetWindowMinimumSize(_window.get(), LeastSize.x, LeastSize.y);
    // Offscreen there is no display refresh to wait for; otherwise a swap waits for one.
    SDL_GL_SetSwapInterval(settings.isOffscreen ? 0 : 1);
}

Window::~Window() = default;

PixelSize Window::DrawableSize() const
{
    PixelSize size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

void Window::SetIcon(const Bitmap& icon)
{
    // SDL wants writable pixels and the surface only points at them, so this copy has to outlive
    // it. Declared first, it is destroyed last.
    std::vector<Pixel> pixels = icon.pixels;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.size.x, icon.size.y, 32, icon.size.x * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(_window.get(), surface.get());
}

void Window::PumpEvents(Runtime& runtime)
{
    // A paused game notices its window's return up to about 100 milliseconds late.
    if (runtime.IsPaused())
        SDL_Delay(PausedSleepMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);)
        Dispatch(event, runtime);

    // Asked for after the events, so that a resize among them already counts for the next frame.
    runtime.canvas.Resize(DrawableSize());
    // On a phone this is what brings up the keyboard.
    if (runtime.canvas.WantsTyping() != static_cast<bool>(SDL_IsTextInputActive()))
        runtime.canvas.WantsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::Present()
{
    SDL_GL_SwapWindow(_window.get());
}

// SDL reports the first finger as the mouse, so both are one pointer.
void Window::Dispatch(const SDL_Event& event, Runtime& runtime) const
{
    Input& input = runtime.input;
    switch (event.type) {
    case SDL_QUIT: return runtime.RequestQuit();
    case SDL_MOUSEMOTION: return input.Move(ToPixels(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL: return input.Scroll(event.wheel.preciseY);
    case SDL_TEXTINPUT: return input.Type(event.text.text);
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.Press(ToPixels(event.button.x, event.button.y));
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.Release(ToPixels(event.button.x, event.button.y));
        return;
    // These keys cause no SDL_TEXTINPUT, so each is typed as a single character instead.
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_BACKSPACE)
            input.Type({&Input::Backspace, 1});
        else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
            input.Type({&Input::Enter, 1});
        return;
    // A minimized window may come back maximized rather than restored, so either event ends the
    // pause.
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            runtime.SetPaused(true);
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
            runtime.SetPaused(false);
        return;
    default: return;
    }
}

// On a dense screen the window has more pixels than points.
Vec2 Window::ToPixels(int x, int y) const
{
    PixelSize points;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    // In a window of 400 points and 800 pixels, 100 becomes 200. The lower bound of 1 avoids
    // dividing by zero when the window has no size.
    return Vec2(x, y) * Vec2(DrawableSize()) / Vec2(glm::max(points, 1));
}

}
