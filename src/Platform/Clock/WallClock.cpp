/*
 * Reads the time from the system or from a movable start, and local offsets from the machine's
 * time zone.
 */
#include "Platform/Clock/WallClock.h"

#include <cmath>
#include <ctime>

namespace YmoGames::Platform {

int WallClock::UtcOffsetAt(UnixTime instant) const
{
    const std::time_t time = instant;
    std::tm local{};
    // An instant that cannot be converted counts as UTC.
    return localtime_r(&time, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

UnixTime SystemClock::Now() const
{
    return std::time(nullptr);
}

UnixTime VirtualClock::Now() const
{
    // Part seconds are kept but not shown: 0.6 twice gives 0, then 1.
    return _start + static_cast<UnixTime>(std::floor(_elapsed));
}

}
