#include "Features/Roulette/RoulettePrizeRule.h"

#include "BaseGame/Rewards/WeightedDraw.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Mivora::inline Roulette {

std::optional<size_t> DrawPrize(const std::vector<RouletteItemCfModel>& prizes, const PrizeFilter& canWin,
                                Random& random)
{
    return DrawWeighted(prizes, [&](const RouletteItemCfModel& prize) { return canWin(prize.rwItem.type); }, random);
}

// One level stricter than the feature rule: a booster is won only once the level that brings it in has been passed.
bool CanWinPrize(ItemType type, int32_t levelHighest)
{
    const TutorialManager& tutorial = *TutorialManager::Instance();
    const auto first = [type](ItemType kind) { return static_cast<int>(IndexOf(type) - IndexOf(kind)); };
    if (type >= ItemType::BoosterTime && type <= ItemType::BoosterArea)
        return levelHighest >= tutorial.GetLevelUnlockBooster(BoosterIndex(first(ItemType::BoosterTime)));
    if (type >= ItemType::BoosterPreX2Ticket && type <= ItemType::BoosterPreJump)
        return levelHighest >= tutorial.GetLevelUnlockBoosterPre(BoosterPreIndex(first(ItemType::BoosterPreX2Ticket)));
    return true;
}

}
