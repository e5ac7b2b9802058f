/*
 * Copies the wheel's configuration between the game's form and the short-keyed remote form, and
 * judges whether a configuration can be played. The conversions carry the values over as they are,
 * bad ones included, so a configuration has to pass Check before it is put to use. RouletteManager
 * does this both for its own file and for spin_config.
 */
#include "Features/Roulette/RouletteCfModel.h"

#include <fmt/format.h>

#include <cmath>

namespace YmoGames::inline Models {

namespace {

// Tests two inclusive ranges of ItemType, so it depends on the order of the enumerators: a type
// inserted inside either range counts as a booster. CanWinPrize uses the same two ranges and has
// to change together with them.
bool IsBooster(ItemType type)
{
    return (type >= ItemType::BoosterTime && type <= ItemType::BoosterArea)
        || (type >= ItemType::BoosterPreX2Ticket && type <= ItemType::BoosterPreJump);
}

}

void RouletteItemCfModel::FromJson(const RouletteItemRemoteModel& json)
{
    *this = json.ToModel();
}

RouletteItemRemoteModel RouletteItemCfModel::ToJson() const
{
    return {.i = index, .t = rate, .r = rwItem.ToJson()};
}

RouletteItemCfModel RouletteItemRemoteModel::ToModel() const
{
    return {.index = i, .rate = t, .rwItem = r.ToModel()};
}

void RouletteCfModel::FromJson(const RouletteRemoteModel& json)
{
    numbSpinFreeOneDay = json.f;
    numbSpinADsOneDay = json.a;
    numbLevelBonusSpin = json.b;
    // Prizes are appended below, so without this a second load into the same model would leave 16
    // prizes, and Check would refuse them.
    listRouletteItem.clear();
    for (const RouletteItemRemoteModel& prize : json.r)
        listRouletteItem.push_back(prize.ToModel());
}

RouletteRemoteModel RouletteCfModel::ToJson() const
{
    RouletteRemoteModel json{.f = numbSpinFreeOneDay, .a = numbSpinADsOneDay, .b = numbLevelBonusSpin, .r = {}};
    for (const RouletteItemCfModel& prize : listRouletteItem)
        json.r.push_back(prize.ToJson());
    return json;
}

RouletteCfModel RouletteRemoteModel::ToModel() const
{
    RouletteCfModel model;
    model.FromJson(*this);
    return model;
}

// The wheel shows the prize of each slot and stops on the one that is paid, so the list must fill the slots in their
// order. Rates need not add up to 100: each prize's chance is its share of those that the player may win.
std::string RouletteCfModel::Check() const
{
    if (numbSpinFreeOneDay < 0)
        return fmt::format("it gives {} free spins a day", numbSpinFreeOneDay);
    // BonusSpinsEarned divides by this number, so 0 must not get through.
    if (numbLevelBonusSpin < 1)
        return fmt::format("it gives a bonus spin for every {} wins", numbLevelBonusSpin);
    if (listRouletteItem.size() != WheelSlots)
        return fmt::format("it has {} prizes for the {} slots of the wheel", listRouletteItem.size(), WheelSlots);

    bool hasPrizeForAll = false;
    for (size_t slot = 0; slot < listRouletteItem.size(); ++slot) {
        const RouletteItemCfModel& prize = listRouletteItem[slot];
        if (prize.index != static_cast<int32_t>(slot))
            return fmt::format("it puts prize {} in slot {}", slot, prize.index);
        // The finite test is needed besides the sign test, because NaN < 0 is false.
        if (!std::isfinite(prize.rate) || prize.rate < 0)
            return fmt::format("prize {} has the rate {}", slot, prize.rate);
        if (prize.rwItem.value < 1)
            return fmt::format("prize {} pays {}", slot, prize.rwItem.value);
        // A rate of 0 is allowed, but such a prize does not count here: with gold at 0 and a
        // booster at 100, a player without boosters would have nothing to draw.
        hasPrizeForAll = hasPrizeForAll || (prize.rate > 0 && !IsBooster(prize.rwItem.type));
    }
    if (!hasPrizeForAll)
        return "every prize that can be won is a booster, which new players cannot have";
    return {};
}

}
