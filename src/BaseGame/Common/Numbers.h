#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <vector>

// Arithmetic that stops at the ends of its type, for values that come from files.
namespace YmoGames::Mivora::inline Common {

template<std::signed_integral T>
T Saturate(int64_t value)
{
    return static_cast<T>(std::clamp<int64_t>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// Cuts the fraction off; what is not a number gives 0.
template<std::signed_integral T>
T SaturateReal(double value)
{
    using Limits = std::numeric_limits<T>;
    if (std::isnan(value))
        return 0;
    return value >= static_cast<double>(Limits::max()) ? Limits::max()
         : value <= Limits::min()                      ? Limits::min()
                                                       : static_cast<T>(value);
}

template<std::signed_integral T>
void AddSaturating(T& counter, int64_t amount)
{
    int64_t sum = 0;
    if (__builtin_add_overflow(counter, amount, &sum))
        sum = amount > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    counter = Saturate<T>(sum);
}

// The last second of the year 9999; sums and differences of times up to it cannot overflow.
inline constexpr int64_t LatestTime = 253'402'300'799;

// The steps of record repair.

// How long a record's list must be to have a place for the index of every configured item.
size_t SlotsFor(const auto& configuredItems)
{
    size_t slots = configuredItems.size();
    for (const auto& item : configuredItems)
        slots = std::max<size_t>(slots, item.index + 1);
    return slots;
}

void RepairCounts(std::signed_integral auto&... counts)
{
    ((counts = counts < 0 ? 0 : counts), ...);
}

inline void RepairCounts(std::vector<int32_t>& counts, size_t leastSize, int32_t padding = 0)
{
    counts.resize(std::max(counts.size(), leastSize), padding);
    for (int32_t& count : counts)
        RepairCounts(count);
}

inline void RepairFlags(std::vector<bool>& flags, size_t leastSize)
{
    flags.resize(std::max(flags.size(), leastSize));
}

void RepairTimes(std::same_as<int64_t> auto&... times)
{
    ((times = std::clamp<int64_t>(times, 0, LatestTime)), ...);
}

}
