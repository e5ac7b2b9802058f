#pragma once

#include <cstdint>

namespace YmoGames::inline Engine {

// The time of the frame loop. It only moves while frames run, so it never jumps after a stay in the background.
struct FrameClock {
    static constexpr float FixedStep = 0.02f;

    // Sums of frame lengths miss round numbers by a hair; a deadline this close counts as reached.
    static constexpr double Tolerance = 1e-5;

    double now = 0;
    float deltaTime = 0;
    uint64_t frame = 0;

    // Time that has passed but has not yet been spent on a fixed step.
    double fixedBacklog = 0;

    bool HasReached(double time) const { return now >= time - Tolerance; }
};

}
