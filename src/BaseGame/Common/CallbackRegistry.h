#pragma once

#include "Engine/Scene/Handle.h"

#include <functional>
#include <map>

namespace YmoGames::Mivora::inline Common {

using Action = std::function<void()>;

// How a manager tells screens that something changed. A listener ends with its owner, so only one that has to end
// sooner needs its handle.
class CallbackRegistry {
public:
    // What a manager has to recompute before its listeners hear of a change, such as a badge.
    Action beforeInvoke;

    // Calls the action at once, so that the listener starts from the present state.
    int Add(const Tracked& owner, Action action);
    void Remove(int handle) { _listeners.erase(handle); }

    // In the order of adding. A listener removed meanwhile is not called, and one added meanwhile has just been.
    void Invoke();

private:
    struct Listener {
        Owner owner;
        Action action;
    };

    void DropEnded();

    int _nextHandle = 0;
    std::map<int, Listener> _listeners;
};

}

// Gives a manager the registry of that name with its three operations. Only a macro can make names from a name.
#define REGISTRY(Name)                                                                                                 \
private:                                                                                                               \
    CallbackRegistry _callback##Name;                                                                                  \
                                                                                                                       \
public:                                                                                                                \
    int AddCallback##Name(const Tracked& owner, Action action)                                                         \
    {                                                                                                                  \
        return _callback##Name.Add(owner, std::move(action));                                                          \
    }                                                                                                                  \
    void RemoveCallback##Name(int handle)                                                                              \
    {                                                                                                                  \
        _callback##Name.Remove(handle);                                                                                \
    }                                                                                                                  \
    void InvokeCallback##Name()                                                                                        \
    {                                                                                                                  \
        _callback##Name.Invoke();                                                                                      \
    }
