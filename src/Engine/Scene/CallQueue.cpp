/*
 * Holds posted calls until their time has come.
 */
#include "Engine/Scene/CallQueue.h"

#include <utility>

namespace YmoGames::inline Engine {

void CallQueue::Post(const Tracked& owner, float delay, std::function<void()> call)
{
    _entries.push_back({owner, _clock.now + delay, std::move(call)});
}

void CallQueue::RunDue()
{
    // Emptied first, so calls posted by these calls wait for the next RunDue.
    for (Entry& entry : std::exchange(_entries, {})) {
        if (!entry.owner)
            continue;
        if (_clock.HasReached(entry.due))
            entry.call();
        else
            _entries.push_back(std::move(entry));
    }
}

}
