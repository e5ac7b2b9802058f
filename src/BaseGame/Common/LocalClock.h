/*
 * Turns an instant into the player's wall-clock time and into a year and day number, so that days
 * can be compared without time zones.
 */
#pragma once

#include "BaseGame/Common/GameServices.h"
#include "BaseGame/Common/Numbers.h"
#include "BaseGame/Common/Utililities/YmoUtils.h"

namespace YmoGames::Mivora::inline Common {

inline YmoUtils::LocalTime ToLocalTime(UnixTime instant)
{
    // Clamping comes first, on the by-value copy, so that adding the offset cannot overflow.
    RepairTimes(instant);
    return YmoUtils::LocalTime(std::chrono::seconds(instant + Services().clock.UtcOffsetAt(instant)));
}

// A day as records keep it. Later days compare greater.
struct LocalDay {
    static LocalDay Today()
    {
        const YmoUtils::LocalTime now = ToLocalTime(Now());
        return {static_cast<int>(YmoUtils::GetDate(now).year()), YmoUtils::GetDayOfYear(now)};
    }

    auto operator<=>(const LocalDay&) const = default;

    int32_t year;
    int32_t dayOfYear;
};

}
