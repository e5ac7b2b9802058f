/*
 * Collects events between frames and turns them into the state that the game reads during one
 * frame. Wheel and text are taken whole, pointer events only up to the first change of the button.
 */
#include "Engine/Input/Input.h"

#include <utility>

namespace YmoGames::inline Engine {

void Input::Interrupt()
{
    _queue.clear();
    // The release is queued, not applied at once, so the next frame reports wentUp if the pointer
    // was down.
    Release(_pointer.position);
}

void Input::BeginFrame()
{
    _wheel = std::exchange(_queuedWheel, 0);
    _text = std::exchange(_queuedText, {});

    const bool wasDown = _pointer.isDown;
    // If a press, a move and a release are waiting, the first frame takes the press and the second
    // takes the other two.
    while (!_queue.empty() && _pointer.isDown == wasDown) {
        const auto [action, position] = _queue.front();
        _queue.pop_front();
        _pointer.position = position;
        if (action != Action::Move)
            _pointer.isDown = action == Action::Press;
    }
    _pointer.wentDown = _pointer.isDown && !wasDown;
    _pointer.wentUp = wasDown && !_pointer.isDown;
}

}
