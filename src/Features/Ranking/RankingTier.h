#pragma once

#include "Engine/Core/NamedEnum.h"

namespace YmoGames::inline Models {

// The six tiers of the league, lowest first. The names go to analytics and keys as they stand, spelling included.
NAMED_ENUM(RankingTier, Bronze, Sliver, Gold, Diamond, Master, Challenge);

inline constexpr int32_t RankingTierCount = 6;

}
