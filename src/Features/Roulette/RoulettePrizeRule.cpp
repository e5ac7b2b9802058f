#include "Features/Roulette/RoulettePrizeRule.h"

#include "Tutorial/TutorialManager.h"

namespace YmoGames::Mivora::inline Roulette {

// One roll over the rates of the prizes that can be won gives each the chance that rolling again over all of them,
// until one of those came up, would; it always ends.
std::optional<size_t> DrawPrize(const std::vector<RouletteItemCfModel>& prizes, const PrizeFilter& canWin,
                                Random& random)
{
    std::vector<size_t> candidates;
    double total = 0;
    for (size_t place = 0; place < prizes.size(); ++place) {
        if (prizes[place].rate > 0 && canWin(prizes[place].rwItem.type)) {
            candidates.push_back(place);
            total += prizes[place].rate;
        }
    }
    if (candidates.empty())
        return std::nullopt;

    double left = random.Range(0.f, 1.f) * total;
    for (const size_t place : candidates) {
        if (left < prizes[place].rate)
            return place;
        left -= prizes[place].rate;
    }
    return candidates.back();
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
