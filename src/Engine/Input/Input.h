#pragma once

#include "Engine/Core/Math.h"

#include <deque>
#include <string>

namespace YmoGames::inline Engine {

// The mouse or the first finger, in pixels from the top left of the window.
struct Pointer {
    Vec2 position{0};
    bool isDown = false;
    bool wentDown = false;
    bool wentUp = false;
};

// What the player did, one frame at a time. Events are queued as they arrive, and a frame takes at most one press or
// release, so that even the quickest tap is seen as both.
class Input {
public:
    // Typed text carries these two keys as control characters.
    static constexpr char Backspace = '\b';
    static constexpr char Enter = '\n';

    void Press(Vec2 position) { _queue.push_back({Action::Press, position}); }
    void Move(Vec2 position) { _queue.push_back({Action::Move, position}); }
    void Release(Vec2 position) { _queue.push_back({Action::Release, position}); }
    // Positive notches turn the wheel away from the player.
    void Scroll(float notches) { _queuedWheel += notches; }
    void Type(std::string_view text) { _queuedText += text; }

    // Forgets what is queued and lets go of the pointer.
    void Interrupt();

    void BeginFrame();

    const Pointer& GetPointer() const { return _pointer; }
    float Wheel() const { return _wheel; }
    const std::string& TypedText() const { return _text; }

private:
    enum class Action { Press, Move, Release };

    struct PointerEvent {
        Action action;
        Vec2 position;
    };

    std::deque<PointerEvent> _queue;
    float _queuedWheel = 0;
    std::string _queuedText;

    Pointer _pointer;
    float _wheel = 0;
    std::string _text;
};

}
