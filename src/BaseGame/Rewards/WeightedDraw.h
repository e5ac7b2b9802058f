#pragma once

#include "Engine/Core/Random.h"

#include <optional>
#include <vector>

namespace YmoGames::Mivora::inline Rewards {

// Draws one prize of a wheel among those that may come up now, each with its rate's share of their rates. One roll
// over those gives each the chance that rolling again over all of them, until one that may come up did, would give;
// unlike rolling again, it always ends. Returns the prize's place in the list, or nothing when none may come up.
template<class Prize, class MayWin>
std::optional<size_t> DrawWeighted(const std::vector<Prize>& prizes, const MayWin& mayWin, Random& random)
{
    std::vector<size_t> eligible;
    double total = 0;
    for (size_t place = 0; place < prizes.size(); ++place) {
        if (prizes[place].rate > 0 && mayWin(prizes[place])) {
            eligible.push_back(place);
            total += prizes[place].rate;
        }
    }
    if (eligible.empty())
        return std::nullopt;

    // A draw at the very top, or one that rounding carries past the end, falls to the last prize.
    double left = random.Range(0.f, 1.f) * total;
    for (const size_t place : eligible) {
        if (left < prizes[place].rate)
            return place;
        left -= prizes[place].rate;
    }
    return eligible.back();
}

}
