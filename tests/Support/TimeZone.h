#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace YmoGames::Tests {

// Puts the process in a named time zone (for example "Europe/Berlin") for as long as it lives, so that a test can walk
// the clock over a change to or from summer time. The game reads local time through the C library.
class TimeZoneScope {
public:
    explicit TimeZoneScope(const char* zone)
    {
        if (const char* old = std::getenv("TZ"))
            _old = old;
        setenv("TZ", zone, 1);
        tzset();
    }

    ~TimeZoneScope()
    {
        if (_old)
            setenv("TZ", _old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    TimeZoneScope(const TimeZoneScope&) = delete;
    TimeZoneScope& operator=(const TimeZoneScope&) = delete;

private:
    std::optional<std::string> _old;
};

}
