/*
 * Writes a tier's win count through the localised text where one is bound, else as a bare number,
 * and gathers a panel's tiers as non-owning pointers.
 */
#include "Gameplay/Popup/WinStreakTierUICtrl.h"

namespace YmoGames::Mivora::inline Gameplay {

void WinStreakTierUICtrl::SetLevel(int32_t wins)
{
    if (_txtLevelKey)
        _txtLevelKey->UpdateTextLanguage({std::to_string(wins)});
    else
        _txtLevel.SetText(std::to_string(wins));
}

std::vector<WinStreakTierUICtrl*> TiersIn(const Object& panel)
{
    std::vector<WinStreakTierUICtrl*> tiers;
    panel.ForEach<WinStreakTierUICtrl>([&](WinStreakTierUICtrl& tier) { tiers.push_back(&tier); });
    return tiers;
}

}
