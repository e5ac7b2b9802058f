#pragma once

#include "BaseGame/Localization/LocalizationTextLanguageIndex.h"
#include "Features/Ranking/RankingTier.h"

namespace YmoGames::Mivora::inline Ranking {

// The name of a tier in the player's language. The keys follow the tiers in order.
inline TextKey RankNameKey(RankingTier rank)
{
    return static_cast<TextKey>(static_cast<int>(TextKey::HP_RankName_Bronze) + static_cast<int>(rank));
}

// The name of a tier as the tier overview writes it, the same in every language. The member keeps its spelling for
// analytics; the player reads it as it is meant.
inline std::string_view TierName(RankingTier rank)
{
    return rank == RankingTier::Sliver ? "Silver" : NameOf(rank);
}

}
