#pragma once

#include "Engine/Scene/Handle.h"

#include <functional>
#include <vector>

namespace YmoGames::inline Engine {

// Something a widget reports. Its listeners end with their owners.
template<typename... Args>
class Event {
public:
    void Add(const Tracked& owner, std::function<void(Args...)> action)
    {
        _listeners.push_back({owner, std::move(action)});
    }

    void Invoke(Args... args)
    {
        std::erase_if(_listeners, [](const Listener& listener) { return !listener.owner; });
        // A copy, because a listener may add another.
        for (const Listener& listener : std::vector(_listeners)) {
            if (listener.owner)
                listener.action(args...);
        }
    }

private:
    struct Listener {
        Owner owner;
        std::function<void(Args...)> action;
    };

    std::vector<Listener> _listeners;
};

}
