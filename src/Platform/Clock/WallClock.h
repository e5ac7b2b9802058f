#pragma once

#include <cstdint>
#include <optional>

namespace YmoGames::Platform {

// Seconds since 1970, in UTC.
using UnixTime = int64_t;

// The date and time that the device believes it is. The player can move it, so durations use the frame clock.
class WallClock {
public:
    virtual ~WallClock() = default;

    virtual UnixTime Now() const = 0;

    // The seconds that local time is ahead of UTC at that instant; by default, in the machine's time zone.
    virtual int UtcOffsetAt(UnixTime instant) const;
};

class SystemClock final : public WallClock {
public:
    UnixTime Now() const override;
};

// Stands still until it is moved.
class VirtualClock final : public WallClock {
public:
    explicit VirtualClock(UnixTime start)
        : _start(start)
    {
    }

    UnixTime Now() const override;
    void Advance(double seconds) { _elapsed += seconds; }

private:
    UnixTime _start;
    double _elapsed = 0;
};

}
