#pragma once

#include "Engine/Runtime.h"

#include <optional>
#include <span>

namespace YmoGames::Mivora::Drive {

// What the game holds at one moment of play: the living objects of its scene, their components, the routines, tweens
// and calls that wait, and the bytes that it has allocated and not yet freed.
struct Footprint {
    double seconds = 0;
    size_t objects = 0;
    size_t components = 0;
    size_t routines = 0;
    size_t tweens = 0;
    size_t calls = 0;
    size_t heapBytes = 0;
};

Footprint MeasureFootprint(Runtime& runtime);

// The first balance of the player that is below zero, by name and value; nothing when all are at zero or above.
std::optional<std::string> FindNegativeBalance();

// What stays on the screen that the player is on comes and goes; what leaks raises the floor. After the warm-up, the
// samples are cut into halves; these are the lowest count of each kind in each half, or nothing when the run was too
// short to tell.
struct Floors {
    Footprint early;
    Footprint late;
};
std::optional<Floors> FindFloors(std::span<const Footprint> footprints);

// The later floor may lie above the earlier one by a bound only. Returns what grew, or nothing when the footprint
// stayed level or the run was too short to tell.
std::optional<std::string> FindGrowth(std::span<const Footprint> footprints);

}
