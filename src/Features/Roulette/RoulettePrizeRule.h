#pragma once

#include "Engine/Core/Random.h"
#include "Features/Roulette/RouletteCfModel.h"

#include <functional>
#include <optional>

namespace YmoGames::Mivora::inline Roulette {

// Whether the player may win that kind of item now.
using PrizeFilter = std::function<bool(ItemType)>;

// Draws one prize among those that the filter lets through, each with its rate's share of theirs. Returns its place
// in the list, or nothing when no prize can be won.
std::optional<size_t> DrawPrize(const std::vector<RouletteItemCfModel>& prizes, const PrizeFilter& canWin,
                                Random& random);

// Boosters and pre-boosters are won from their own unlock level on; everything else at once.
bool CanWinPrize(ItemType type, int32_t levelHighest);

}
