/*
 * Runs a routine up to its first wait when it starts, and later resumes its innermost coroutine at
 * the matching point of a frame.
 */
#include "Engine/Routines/Scheduler.h"

namespace YmoGames::inline Engine {

RoutineHandle Scheduler::Start(const Tracked& owner, Routine routine)
{
    if (!owner.IsAlive())
        return {};

    Fiber& fiber = *_fibers.emplace_back(std::make_unique<Fiber>(_clock, owner, std::move(routine)));
    // Must be set before the first resume, since a wait finds its fiber through the promise.
    fiber.root._coroutine.promise().fiber = &fiber;
    fiber.innermost = fiber.root._coroutine;
    Resume(fiber);
    return RoutineHandle(fiber);
}

void Scheduler::ResumeDue(ResumePoint point)
{
    // Routines started during this pass have just had their turn.
    for (size_t i = 0, count = _fibers.size(); i < count; ++i) {
        if (IsDue(*_fibers[i], point))
            Resume(*_fibers[i]);
    }
}

void Scheduler::DropFinished()
{
    std::erase_if(_fibers, [](const auto& fiber) { return !fiber->IsRunning(); });
}

bool Scheduler::IsDue(const Fiber& fiber, ResumePoint point) const
{
    if (!fiber.IsRunning() || fiber.wait.point != point)
        return false;
    if (point == ResumePoint::EndOfFrame)
        return true;
    if (fiber.wait.condition)
        return fiber.wait.condition();
    // A wait of 0 seconds begun in frame 7 is due in frame 8 at the earliest.
    return _clock.frame > fiber.waitStartFrame && _clock.HasReached(fiber.waitStartTime + fiber.wait.seconds);
}

void Scheduler::Resume(Fiber& fiber)
{
    fiber.innermost.resume();
    if (!fiber.root._coroutine.done())
        return;
    // Expired before the rethrow, so that a failed routine is still dropped.
    fiber.Expire();
    // Passes on an exception that ended the routine.
    fiber.root.await_resume();
}

}
