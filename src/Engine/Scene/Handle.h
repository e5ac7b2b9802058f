#pragma once

#include <concepts>
#include <memory>

namespace YmoGames::inline Engine {

// The base of everything a Handle can point to and that can own routines, tweens and listeners.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

    // False from the moment destruction is asked for, though the memory stays until the end of the frame.
    bool IsAlive() const { return *_isAlive; }

protected:
    void Expire() { *_isAlive = false; }

private:
    template<typename T>
    friend class Handle;

    std::shared_ptr<bool> _isAlive = std::make_shared<bool>(true);
};

// A weak reference that reads as absent once its target has been destroyed.
template<typename T>
class Handle {
public:
    Handle() = default;

    Handle(T* target)
        : _target(target)
        , _isAlive(target ? static_cast<const Tracked*>(target)->_isAlive : nullptr)
    {
    }

    Handle(T& target)
        : Handle(&target)
    {
    }

    T* Get() const { return _isAlive && *_isAlive ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* _target = nullptr;
    std::shared_ptr<const bool> _isAlive;
};

using Owner = Handle<const Tracked>;

}
