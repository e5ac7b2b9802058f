#include "Features/EventSpin/EventSpinDraw.h"

#include "Tutorial/TutorialManager.h"

namespace YmoGames::Mivora::inline EventSpin {

std::optional<size_t> DrawPrize(const std::vector<EventSpinItemCfModel>& prizes, const PrizeFilter& mayWin,
                                Random& random)
{
    std::vector<size_t> eligible;
    double total = 0;
    for (size_t place = 0; place < prizes.size(); ++place) {
        if (prizes[place].rate > 0 && mayWin(prizes[place].rwItem)) {
            eligible.push_back(place);
            total += prizes[place].rate;
        }
    }
    if (eligible.empty())
        return std::nullopt;

    // A draw at the very top, or one that rounding carries past the end, falls to the last prize.
    double left = random.Range(0.f, 1.f) * total;
    for (const size_t place : eligible) {
        if (left < prizes[place].rate)
            return place;
        left -= prizes[place].rate;
    }
    return eligible.back();
}

bool IsPrizeUnlocked(const RewardItemDbModel& prize, int32_t levelHighest)
{
    const TutorialCfModel& levels = TutorialManager::Instance()->configModel;
    switch (prize.type) {
    case ItemType::BoosterTime: return levelHighest >= levels.levelUnlockBoosterTime;
    case ItemType::BoosterJump: return levelHighest >= levels.levelUnlockBoosterJump;
    case ItemType::BoosterArea:
    case ItemType::BoosterPreX2Ticket:
    case ItemType::BoosterPreTime:
    case ItemType::BoosterPreJump: return levelHighest >= levels.levelUnlockBoosterArea;
    default: return true;
    }
}

}
