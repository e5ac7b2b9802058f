/*
 * Converts between a season number and time by the player's clock: 202402 gives the last second of
 * February 2024, and a moment in that month gives 202402 back.
 */
#include "Features/BattlePass/BattlePassCfModel.h"

#include "BaseGame/Common/LocalClock.h"

namespace YmoGames::inline Models {

using namespace Mivora;

Platform::UnixTime BattlePassCfModel::GetEndTime(int32_t season)
{
    using namespace std::chrono;
    // 202402 / 100 is the year 2024 and 202402 % 100 the month 2, so the number has to pass
    // IsSeason first.
    const year_month_day firstDay{year(season / 100), month(static_cast<unsigned>(season % 100)), day(1)};
    const YmoUtils::LocalTime lastSecond = YmoUtils::GetEndOfMonthLocal(local_days(firstDay));
    const int64_t local = lastSecond.time_since_epoch().count();
    // The offset is that of the instant itself, which a change of summer time earlier that day has already set.
    const Platform::WallClock& clock = Services().clock;
    return local - clock.UtcOffsetAt(local - clock.UtcOffsetAt(local));
}

int32_t BattlePassCfModel::SeasonOf(Platform::UnixTime instant)
{
    const std::chrono::year_month_day date = YmoUtils::GetDate(ToLocalTime(instant));
    return static_cast<int32_t>(date.year()) * 100 + static_cast<int32_t>(static_cast<unsigned>(date.month()));
}

bool BattlePassCfModel::IsSeason(int32_t season)
{
    // 0 fails on its year and 202413 on its month.
    return season / 100 >= 1970 && season / 100 <= 9999 && season % 100 >= 1 && season % 100 <= 12;
}

}
