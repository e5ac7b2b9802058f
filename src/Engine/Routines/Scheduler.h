#pragma once

#include "Engine/Routines/Routine.h"

#include <memory>
#include <vector>

namespace YmoGames::inline Engine {

// Resumes the started routines, oldest first, when what they wait for has come.
class Scheduler {
public:
    explicit Scheduler(const FrameClock& clock)
        : _clock(clock)
    {
    }

    RoutineHandle Start(const Tracked& owner, Routine routine);

    void ResumeDue(ResumePoint point);

    // Frees the routines that have ended, were stopped or have lost their owner. No routine may be executing.
    void DropFinished();

    size_t Count() const { return _fibers.size(); }

private:
    bool IsDue(const Fiber& fiber, ResumePoint point) const;
    static void Resume(Fiber& fiber);

    const FrameClock& _clock;
    std::vector<std::unique_ptr<Fiber>> _fibers;
};

}
