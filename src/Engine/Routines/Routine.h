#pragma once

#include "Engine/Routines/Task.h"
#include "Engine/Scene/FrameClock.h"
#include "Engine/Scene/Handle.h"

#include <functional>

namespace YmoGames::inline Engine {

using Routine = Task<void>;

// The two moments of a frame at which routines go on.
enum class ResumePoint { AfterUpdates, EndOfFrame };

// What a suspended routine is waiting for. Made by the Wait functions below.
struct Wait {
    ResumePoint point = ResumePoint::AfterUpdates;
    float seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    void await_resume() const {}

    template<typename Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine)
    {
        Suspend(*coroutine.promise().fiber, coroutine);
    }

private:
    void Suspend(Fiber& fiber, std::coroutine_handle<> coroutine);
};

// Always gives up at least the rest of this frame.
[[nodiscard]] inline Wait WaitSeconds(float seconds)
{
    return {.seconds = seconds};
}

[[nodiscard]] inline Wait WaitNextFrame()
{
    return {};
}

// Goes on after drawing; asked for at that point, it waits for the end of the next frame.
[[nodiscard]] inline Wait WaitEndOfFrame()
{
    return {.point = ResumePoint::EndOfFrame};
}

// Tests the condition now and then once a frame.
[[nodiscard]] inline Wait WaitUntil(std::function<bool()> condition)
{
    return {.condition = std::move(condition)};
}

// A started routine together with the chain of tasks that it is awaiting.
struct Fiber final : Tracked {
    Fiber(const FrameClock& frameClock, const Tracked& routineOwner, Routine routine)
        : clock(frameClock)
        , owner(routineOwner)
        , root(std::move(routine))
    {
    }

    using Tracked::Expire;

    bool IsRunning() const { return IsAlive() && owner; }

    const FrameClock& clock;
    Owner owner;
    Routine root;
    std::coroutine_handle<> innermost;
    Wait wait;
    double waitStartTime = 0;
    uint64_t waitStartFrame = 0;
};

// Lets the starter of a routine ask after it or stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Fiber& fiber)
        : _fiber(fiber)
    {
    }

    bool IsRunning() const { return _fiber && _fiber->IsRunning(); }

    // A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    Handle<Fiber> _fiber;
};

}
