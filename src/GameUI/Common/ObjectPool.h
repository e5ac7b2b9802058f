#pragma once

#include "Engine/Runtime.h"

namespace YmoGames::Mivora::inline GameUI {

// Hands out objects like one of the template's, and keeps those that come back, hidden, for the next time.
class ObjectPool {
public:
    explicit ObjectPool(Object& first)
        : _first(first)
    {
        Return(first);
    }

    // Shown, and above its siblings.
    Object& Take()
    {
        if (_idle.empty())
            _idle.push_back(&_first.GetScene().GetRuntime().factory.Duplicate(_first, *_first.Parent()));
        Object& object = *_idle.back();
        _idle.pop_back();
        object.SetParent(*object.Parent());
        object.SetActive(true);
        return object;
    }

    void Return(Object& object)
    {
        object.SetActive(false);
        _idle.push_back(&object);
    }

private:
    Object& _first;
    std::vector<Object*> _idle;
};

}
