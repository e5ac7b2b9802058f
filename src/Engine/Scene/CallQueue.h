#pragma once

#include "Engine/Scene/FrameClock.h"
#include "Engine/Scene/Handle.h"

#include <functional>
#include <vector>

namespace YmoGames::inline Engine {

// Calls that are due on a later frame. Outside services deliver their answers through it.
class CallQueue {
public:
    explicit CallQueue(const FrameClock& clock)
        : _clock(clock)
    {
    }

    // The call is dropped if its owner is gone by then.
    void Post(const Tracked& owner, float delay, std::function<void()> call);

    void RunDue();

    size_t Count() const { return _entries.size(); }

private:
    struct Entry {
        Owner owner;
        double due;
        std::function<void()> call;
    };

    const FrameClock& _clock;
    std::vector<Entry> _entries;
};

}
