#pragma once

#include "Engine/Core/Random.h"
#include "Features/EventSpin/EventSpinCfModel.h"

#include <functional>
#include <optional>

namespace YmoGames::Mivora::inline EventSpin {

// Whether a prize may come up now.
using PrizeFilter = std::function<bool(const RewardItemDbModel&)>;

// One draw among the prizes that may come up, each as likely as its rate says against the rates of the others.
// Nothing when no prize may come up, or none has a rate.
std::optional<size_t> DrawPrize(const std::vector<EventSpinItemCfModel>& prizes, const PrizeFilter& mayWin,
                                Random& random);

// A booster is not won before the player has met it; the pre-boosters wait for the last of the boosters.
bool IsPrizeUnlocked(const RewardItemDbModel& prize, int32_t levelHighest);

}
