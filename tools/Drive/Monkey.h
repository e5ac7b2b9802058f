#pragma once

#include "Drive/Driver.h"

namespace YmoGames::Mivora::Drive {

// A player without a plan: taps, double taps, drags, typing and stays in the background, all from one seed.
class Monkey {
public:
    Monkey(Driver& driver, uint64_t seed)
        : _driver(driver)
        , _random(seed)
    {
    }

    // For that long on the game's own clock, or until the game ends.
    void Play(double seconds);

private:
    void Act();
    void Drag();
    void LeaveAndReturn();
    Vec2 AnyPoint();
    Vec2 LikelyTarget();

    Driver& _driver;
    Random _random;
};

}
