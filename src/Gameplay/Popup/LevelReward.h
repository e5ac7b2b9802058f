#pragma once

#include "BaseGame/Models/GameEnums.h"

#include <string_view>
#include <vector>

namespace YmoGames::Mivora::inline Gameplay {

// How a won level's tickets are split among flying icons: one icon per ticket up to nine, else ten that carry a tenth
// each, the last one the rest. Gold always flies as ten.
std::vector<int32_t> SplitTicketFlights(int32_t tickets);
std::vector<int32_t> SplitGoldFlights(int32_t gold);

// The picture of an item of that kind.
std::string_view RewardIconOf(ItemType type);

// Pays what a won level earned. In the intro levels it goes into the bag at once, for the next level follows
// straight away; afterwards it flies to the counters of the home screen and is paid as it lands.
void ClaimLevelReward(int32_t gold, int32_t tickets, CurrencyUsePos pos, bool isIntro);

}
