#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace YmoGames::Mivora::inline Common::YmoUtils {

// At most four digits, cut rather than rounded: 9999, 12,34K, 123,4K, 1234K, 12,34M.
std::string FormatGoldStatus(int64_t value);
// x5, 250.
std::string FormatRwItemValue(int64_t value);
// 1st, 12th, 22nd, 111th.
std::string FormatNumberRank(int32_t value);

// Durations in seconds, each with how it writes 3700. One that has run out reads as 0.
std::string FormatTimeSecond(int64_t time);                  // 3700s
std::string FormatTimeMinute(int64_t time);                  // 61m
std::string FormatTimeMinuteSecond(int64_t time);            // 61m40s
std::string FormatTimeHourMinute(int64_t time);              // 1h01m
std::string FormatTimeDayHour(int64_t time);                 // 0d01h
std::string FormatTimeHourMinuteSecond(int64_t time);        // 01h01m40s
std::string FormatTimeDayHourMinuteSecond(int64_t time);     // 0d01h01m40s
std::string FormatTimeCounterMinuteSecond(int64_t time);     // 61:40
std::string FormatTimeCounterHourMinuteSecond(int64_t time); // 01:01:40

// These choose their units by the length; each is shown with how it writes 5 and 3700.
std::string FormatTimeDayHourOrHourMinuteOrMinuteSecond(int64_t time); // 00m05s, 1h01m
std::string FormatTimeLeftEvent(int64_t time);                         // 5s, 1h01m
std::string FormatTimeLeftShortest(int64_t time);                      // 5s, 1h1m
std::string FormatTimePrettyShort(int64_t value);                      // 5s, 1h1m
std::string FormatHeartTimeStatus(int64_t value);                      // 00:05, 01:01:40

// A date and time as the player's clock shows it.
using LocalTime = std::chrono::local_seconds;

// Each is 23:59:59 of its last day; weeks end on Sunday.
LocalTime GetEndOfDayLocal(LocalTime time);
LocalTime GetEndOfWeekLocal(LocalTime time);
LocalTime GetEndOfMonthLocal(LocalTime time);

int GetIso8601WeekOfYear(LocalTime time);
std::chrono::year_month_day GetDate(LocalTime time);
// From 1.
int GetDayOfYear(LocalTime time);
// 2026-06-17 14:05:09.
std::string FormatDateTime(LocalTime time);

int64_t MathPowLong(int32_t x, int32_t p);

inline bool StringIsNullOrEmpty(const std::optional<std::string>& value)
{
    return !value || value->empty();
}

// The beginning of the input's SHA-256 digest, in hexadecimal.
std::string GenerateHashedString(std::string_view input, size_t length);

template<typename T>
std::vector<T>& CopyArrayToList(std::span<const T> src, std::vector<T>& dst)
{
    return dst = std::vector<T>(src.begin(), src.end());
}

template<typename T>
std::vector<T>& CopyList(const std::vector<T>& src, std::vector<T>& dst)
{
    return dst = src;
}

template<typename Key, typename Value>
std::map<Key, Value> CopyDictionary(const std::map<Key, Value>& src)
{
    return src;
}

// Nothing when the key is there already.
template<typename Key, typename Value>
std::optional<std::map<Key, Value>> CopyDictionary(std::map<Key, Value> src, const Key& newKey, const Value& newValue)
{
    return src.emplace(newKey, newValue).second ? std::optional(std::move(src)) : std::nullopt;
}

}
