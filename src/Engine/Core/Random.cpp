/*
 * Steps a 64-bit state and maps its mixed bits onto ranges, so the same seed and the same order of
 * calls repeat the same draws.
 */
#include "Engine/Core/Random.h"

#include <cmath>

namespace YmoGames::inline Engine {

uint64_t Random::Next()
{
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    // The difference is taken in 64 bits because it can exceed an int, as from -2000000000 to
    // 2000000000.
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

float Random::Range(float from, float to)
{
    // A float holds whole numbers up to 2^24 exactly, so the share can reach both 0 and 1.
    constexpr uint64_t Steps = (1 << 24) - 1;
    return std::lerp(from, to, static_cast<float>(Next() & Steps) / Steps);
}

}
