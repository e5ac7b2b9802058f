/*
 * Notes on the fiber what a suspended routine awaits and since when; a handle can expire it.
 */
#include "Engine/Routines/Routine.h"

namespace YmoGames::inline Engine {

void Wait::Suspend(Fiber& fiber, std::coroutine_handle<> coroutine)
{
    fiber.innermost = coroutine;
    fiber.waitStartTime = fiber.clock.now;
    fiber.waitStartFrame = fiber.clock.frame;
    fiber.wait = std::move(*this);
}

void RoutineHandle::Stop() const
{
    if (_fiber)
        _fiber->Expire();
}

}
