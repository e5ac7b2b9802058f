#pragma once

#include <cstdint>
#include <iterator>

namespace YmoGames::inline Engine {

// A SplitMix64 generator. The standard distributions differ between libraries; these draws are the same everywhere.
class Random {
public:
    explicit Random(uint64_t seed)
        : _state(seed)
    {
    }

    uint64_t Next();

    // From min up to but not including max; min when the range is empty.
    int Range(int min, int max);

    // Between the two bounds, both included, in either order.
    float Range(float from, float to);

    bool Chance(float probability) { return Range(0.f, 1.f) < probability; }

    // The list must not be empty.
    const auto& Pick(const auto& list) { return list[Range(0, static_cast<int>(std::size(list)))]; }

private:
    uint64_t _state;
};

}
