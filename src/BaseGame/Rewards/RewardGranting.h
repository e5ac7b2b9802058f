#pragma once

#include "BaseGame/Models/RewardItem.h"

namespace YmoGames::Mivora::inline BaseGame {

// Hands one item to the manager that owns its kind. An amount below 1, or a kind that nobody owns, grants nothing.
void GrantReward(const RewardItemDbModel& item, std::string_view icon, CurrencyUsePos pos, bool showDrop);

}
