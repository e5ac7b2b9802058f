/*
 * Picks a wheel prize by weight and tells which prizes the player's progress has unlocked.
 * DrawPrize shows the caller's filter just the reward item of a prize, and IsPrizeUnlocked can
 * serve as that filter once a level is bound to it.
 */
#include "Features/EventSpin/EventSpinDraw.h"

#include "BaseGame/Rewards/WeightedDraw.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Mivora::inline EventSpin {

std::optional<size_t> DrawPrize(const std::vector<EventSpinItemCfModel>& prizes, const PrizeFilter& mayWin,
                                Random& random)
{
    return DrawWeighted(prizes, [&](const EventSpinItemCfModel& prize) { return mayWin(prize.rwItem); }, random);
}

bool IsPrizeUnlocked(const RewardItemDbModel& prize, int32_t levelHighest)
{
    const TutorialCfModel& levels = TutorialManager::Instance()->configModel;
    switch (prize.type) {
    case ItemType::BoosterTime: return levelHighest >= levels.levelUnlockBoosterTime;
    case ItemType::BoosterJump: return levelHighest >= levels.levelUnlockBoosterJump;
    // If levelUnlockBoosterArea were 20, a highest level of 19 would keep all four out and 20
    // would admit them.
    case ItemType::BoosterArea:
    case ItemType::BoosterPreX2Ticket:
    case ItemType::BoosterPreTime:
    case ItemType::BoosterPreJump: return levelHighest >= levels.levelUnlockBoosterArea;
    default: return true;
    }
}

}
