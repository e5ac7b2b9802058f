/*
 * Keeps listeners in a map ordered by ascending handle, which lets Invoke survive listeners that
 * come and go while it runs.
 */
#include "BaseGame/Common/CallbackRegistry.h"

namespace YmoGames::Mivora::inline Common {

int CallbackRegistry::Add(const Tracked& owner, Action action)
{
    if (action)
        action();
    DropEnded();
    // The handle is read only after the action has run, since the action may itself add a listener
    // and use up a number.
    _listeners[_nextHandle] = {owner, std::move(action)};
    return _nextHandle++;
}

void CallbackRegistry::Invoke()
{
    if (beforeInvoke)
        beforeInvoke();

    const int end = _nextHandle;
    for (auto next = _listeners.begin(); next != _listeners.end() && next->first < end;) {
        // A copy, because the listener may remove itself.
        const auto [handle, listener] = *next;
        if (listener.owner && listener.action)
            listener.action();
        // Searches again by handle, since the listener's own entry may be gone.
        next = _listeners.upper_bound(handle);
    }
}

void CallbackRegistry::DropEnded()
{
    std::erase_if(_listeners, [](const auto& entry) { return !entry.second.owner || !entry.second.action; });
}

}
