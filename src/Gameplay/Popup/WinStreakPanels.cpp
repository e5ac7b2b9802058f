/*
 * Fills the two win-streak panels from the level and bonus lists in the game's shared config.
 * Tiers and config entries are paired by index, and a walk stops at the shorter of the two lists,
 * so surplus tiers keep what the template shows. The gold panel also returns an index; the time
 * panel writes its labels first, then marks the tiers.
 */
#include "Gameplay/Popup/WinStreakPanels.h"

#include "Gameplay/GameplayManager.h"

namespace YmoGames::Mivora::inline Gameplay {

int32_t WinStreakGoldUICtrl::Show(int32_t point) const
{
    const GameplayCfModel& config = GameplayManager::Instance()->configModel;
    txtWinStreakPoint.SetText(std::to_string(point));
    // back() needs at least one gold level.
    sliderWinStreakPoint.SetRange(0, static_cast<float>(config.winStreakGoldLevel.back()));
    sliderWinStreakPoint.SetValue(static_cast<float>(point));

    // Ascending, so the last reached index stays: levels 3, 5, 10 with 7 points give 1.
    int32_t reached = -1;
    for (size_t i = 0; i < std::min(listTier.size(), config.winStreakGoldLevel.size()); ++i) {
        WinStreakTierUICtrl& tier = *listTier[i];
        const bool isReached = point >= config.winStreakGoldLevel[i];
        tier.objReached.SetActive(isReached);
        tier.txtValue.SetText(fmt::format("+{}", config.winStreakGoldValue[i]));
        tier.SetLevel(config.winStreakGoldLevel[i]);
        if (tier.objClaimed)
            tier.objClaimed->SetActive(false);
        if (isReached)
            reached = static_cast<int32_t>(i);
    }
    return reached;
}

void WinStreakTimeUICtrl::ShowTiers() const
{
    const GameplayCfModel& config = GameplayManager::Instance()->configModel;
    for (size_t i = 0; i < std::min(listTier.size(), config.winStreakTimeLevel.size()); ++i) {
        listTier[i]->txtValue.SetText(fmt::format("+{}s", config.winStreakTimeValue[i]));
        listTier[i]->SetLevel(config.winStreakTimeLevel[i]);
    }
}

void WinStreakTimeUICtrl::Show(int32_t point) const
{
    ShowTiers();
    const GameplayCfModel& config = GameplayManager::Instance()->configModel;
    bool isHigherTicked = false;
    // Walks down so that the first reached tier met is the highest; testing before the decrement
    // keeps the unsigned index from wrapping on an empty list.
    for (size_t i = std::min(listTier.size(), config.winStreakTimeLevel.size()); i-- > 0;) {
        WinStreakTierUICtrl& tier = *listTier[i];
        const bool isReached = point >= config.winStreakTimeLevel[i];
        tier.objReached.SetActive(isReached);
        if (tier.objRunning)
            tier.objRunning->SetActive(isReached && !isHigherTicked);
        isHigherTicked = isHigherTicked || isReached;
    }
}

}
