#pragma once

#include <algorithm>
#include <cstdint>

namespace YmoGames::inline Gameplay {

// A full campaign ships this many levels.
inline constexpr int32_t CampaignListSize = 600;

// The entry of a level list of `listSize` entries that campaign level `level` (counted from 0) plays. Past the end of
// the list, its second half plays again and again: with 600 levels, levels 600 to 899 replay entries 300 to 599.
constexpr int32_t CampaignListIndex(int32_t level, int32_t listSize = CampaignListSize)
{
    level = std::max(level, 0);
    if (level < listSize || listSize <= 0)
        return std::min(level, std::max(listSize - 1, 0));
    const int32_t repeatFrom = listSize / 2;
    const int32_t repeated = listSize - repeatFrom;
    return repeatFrom + (level - repeatFrom) % repeated;
}

}
