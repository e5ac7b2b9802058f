#include "Gameplay/Popup/BoosterPreChoice.h"

#include "GameUI/GameUIGameplayCtrl.h"

namespace YmoGames::Mivora::inline Gameplay {

bool IsBoosterPrePicked(BoosterPreIndex index)
{
    const std::vector<bool>& picks = GameUIGameplayCtrl::Instance()->listBoosterPreSelected;
    return IndexOf(index) < picks.size() && picks[IndexOf(index)];
}

// The list is empty until the level screen is first set up; a pick made before that is kept all the same.
void SetBoosterPrePicked(BoosterPreIndex index, bool picked)
{
    std::vector<bool>& picks = GameUIGameplayCtrl::Instance()->listBoosterPreSelected;
    if (picks.size() < BoosterCount)
        picks.resize(BoosterCount, false);
    picks[IndexOf(index)] = picked;
}

}
