/*
 * Writes numbers, durations and dates as text and does calendar arithmetic on local times. The
 * duration functions pick units and a format and leave the splitting to FormatUnits, which also
 * turns negative durations into 0. The calendar functions cut a time down to its day and build on
 * one another. Nothing is kept between calls.
 */
#include "BaseGame/Common/Utililities/YmoUtils.h"

#include "BaseGame/Common/Numbers.h"
#include "Platform/Crypto.h"

#include <fmt/core.h>

#include <array>
#include <utility>

namespace YmoGames::Mivora::inline Common::YmoUtils {

namespace {

using namespace std::chrono;

constexpr int64_t Minute = 60;
constexpr int64_t Hour = 60 * Minute;
constexpr int64_t Day = 24 * Hour;

// The units, largest first, with what is left over for each of the next.
template<int64_t... Units>
std::string FormatUnits(std::string_view format, int64_t time)
{
    time = std::max<int64_t>(time, 0);
    // Returns how many whole units fit and leaves the remainder in `time` for the next, smaller
    // unit.
    const auto take = [&time](int64_t unit) { return std::exchange(time, time % unit) / unit; };
    // The braces guarantee evaluation from left to right, which `take` depends on. With Hour and
    // Minute, 3700 gives 1 and leaves 100, which gives 1 again; the last 40 seconds are dropped.
    const std::array counts{take(Units)...};
    return std::apply([format](auto... count) { return fmt::format(fmt::runtime(format), count...); }, counts);
}

LocalTime LastSecondOf(local_days day)
{
    return day + days(1) - 1s;
}

}

std::string FormatGoldStatus(int64_t value)
{
    if (value < 10'000)
        return std::to_string(value);

    constexpr std::string_view Letters = "KMBT";
    size_t step = 0;
    int64_t unit = 1000;
    // Moves to the next letter only when the whole part would need five digits: 9'999'999 stays
    // 9999K, while 10'000'000 becomes 10,00M. T is the last letter, so the whole part can grow
    // longer there.
    for (; step + 1 < Letters.size() && value / unit >= 10'000; ++step)
        unit *= 1000;

    const int64_t whole = value / unit;
    const char letter = Letters[step];
    // The whole part has at least two digits here, and the decimals fill it up to four: 12'345
    // gives 12 and 345 / 10 = 34, so 12,34K.
    if (whole < 100)
        return fmt::format("{},{:02}{}", whole, value % unit / (unit / 100), letter);
    if (whole < 1000)
        return fmt::format("{},{}{}", whole, value % unit / (unit / 10), letter);
    return fmt::format("{}{}", whole, letter);
}

std::string FormatRwItemValue(int64_t value)
{
    return fmt::format("{}{}", value < 100 ? "x" : "", value);
}

std::string FormatNumberRank(int32_t value)
{
    constexpr const char* Endings[] = {"th", "st", "nd", "rd"};
    // A tens digit of 1 overrides the last digit, so 112 gets "th" while 22 gets "nd". A last
    // digit of 0 also leads to "th", through index 0.
    const bool isRegular = value < 0 || value % 10 > 3 || value % 100 / 10 == 1;
    return fmt::format("{}{}", value, Endings[isRegular ? 0 : value % 10]);
}

std::string FormatTimeSecond(int64_t time)
{
    return FormatUnits<1>("{}s", time);
}

std::string FormatTimeMinute(int64_t time)
{
    return FormatUnits<Minute>("{}m", time);
}

std::string FormatTimeMinuteSecond(int64_t time)
{
    return FormatUnits<Minute, 1>("{:02}m{:02}s", time);
}

std::string FormatTimeHourMinute(int64_t time)
{
    return FormatUnits<Hour, Minute>("{}h{:02}m", time);
}

std::string FormatTimeDayHour(int64_t time)
{
    return FormatUnits<Day, Hour>("{}d{:02}h", time);
}

std::string FormatTimeHourMinuteSecond(int64_t time)
{
    return FormatUnits<Hour, Minute, 1>("{:02}h{:02}m{:02}s", time);
}

std::string FormatTimeDayHourMinuteSecond(int64_t time)
{
    return FormatUnits<Day, Hour, Minute, 1>("{}d{:02}h{:02}m{:02}s", time);
}

std::string FormatTimeCounterMinuteSecond(int64_t time)
{
    return FormatUnits<Minute, 1>("{:02}:{:02}", time);
}

std::string FormatTimeCounterHourMinuteSecond(int64_t time)
{
    return FormatUnits<Hour, Minute, 1>("{:02}:{:02}:{:02}", time);
}

std::string FormatTimeDayHourOrHourMinuteOrMinuteSecond(int64_t time)
{
    if (time >= Day)
        return FormatTimeDayHour(time);
    return time >= Hour ? FormatTimeHourMinute(time) : FormatTimeMinuteSecond(time);
}

std::string FormatTimeLeftEvent(int64_t time)
{
    return time < Minute ? FormatTimeSecond(time) : FormatTimeDayHourOrHourMinuteOrMinuteSecond(time);
}

std::string FormatTimeLeftShortest(int64_t time)
{
    if (time >= Day)
        return FormatUnits<Day, Hour>("{}d{}h", time);
    if (time >= Hour)
        return FormatUnits<Hour, Minute>("{}h{}m", time);
    return time >= Minute ? FormatUnits<Minute, 1>("{}m{}s", time) : FormatTimeSecond(time);
}

std::string FormatTimePrettyShort(int64_t value)
{
    return FormatTimeLeftShortest(value);
}

std::string FormatHeartTimeStatus(int64_t value)
{
    return value < Hour ? FormatTimeCounterMinuteSecond(value) : FormatTimeCounterHourMinuteSecond(value);
}

LocalTime GetEndOfDayLocal(LocalTime time)
{
    return LastSecondOf(floor<days>(time));
}

LocalTime GetEndOfWeekLocal(LocalTime time)
{
    const local_days day = floor<days>(time);
    // Weekday subtraction wraps round to 0 to 6 days: a Wednesday moves on by 4, and a Sunday
    // stays where it is.
    return LastSecondOf(day + (Sunday - weekday(day)));
}

LocalTime GetEndOfMonthLocal(LocalTime time)
{
    const year_month_day date = GetDate(time);
    return LastSecondOf(local_days(date.year() / date.month() / last));
}

// A week belongs to the year in which its Thursday falls.
int GetIso8601WeekOfYear(LocalTime time)
{
    // Steps back 3 days from the week's Sunday to its Thursday. For 1 January 2027, a Friday, that
    // is 31 December 2026, day 365, and 364 / 7 + 1 gives week 53.
    return (GetDayOfYear(GetEndOfWeekLocal(time) - (Sunday - Thursday)) - 1) / 7 + 1;
}

year_month_day GetDate(LocalTime time)
{
    return year_month_day(floor<days>(time));
}

int GetDayOfYear(LocalTime time)
{
    return static_cast<int>((floor<days>(time) - local_days(GetDate(time).year() / January / 1)).count()) + 1;
}

std::string FormatDateTime(LocalTime time)
{
    const year_month_day date = GetDate(time);
    return fmt::format("{:04}-{:02}-{:02} {}", int(date.year()), unsigned(date.month()), unsigned(date.day()),
                       FormatTimeCounterHourMinuteSecond((time - floor<days>(time)).count()));
}

int64_t MathPowLong(int32_t x, int32_t p)
{
    const double power = std::pow(x, p);
    // A power too large for a double gives the smallest int64_t, whereas a finite one stops at the
    // nearer end: 10 to the 400th gives the minimum, 10 to the 19th the maximum.
    return std::isinf(power) ? std::numeric_limits<int64_t>::min() : SaturateReal<int64_t>(power);
}

std::string GenerateHashedString(std::string_view input, size_t length)
{
    return Platform::Crypto::Sha256(input).substr(0, length);
}

}
