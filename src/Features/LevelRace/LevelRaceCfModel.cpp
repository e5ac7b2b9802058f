/*
 * Checks the numbers of a race, works out the racers' tables from them and converts to and from
 * the remote form. The tables take no part in the conversion, so after FromJson or ToModel the
 * numbers have to pass IsPlayable and GenListFakeUser has to run before a race can use them.
 */
#include "Features/LevelRace/LevelRaceCfModel.h"

#include <cmath>

namespace YmoGames::inline Models {

bool LevelRaceCfModel::IsPlayable() const
{
    // A race needs at least one opponent, and enough racers for each place to get a different one.
    const bool sized = numbUser >= 2 && numbUser <= MostPlaces && numbLevel >= 1 && numbLevel <= MostLevels
                    && numbFakeUser >= numbUser && numbFakeUser <= MostRacers && heartTimeBonus >= 0;
    const bool timed = timeStep >= 1 && existTime >= timeStep && std::isfinite(minTime) && std::isfinite(maxTime)
                    && minTime >= 1 && maxTime >= minTime;
    // The && keeps the division behind the check that timeStep is at least 1, and the product is
    // taken in 64 bits. The default numbers give 200 * (18000 / 15) = 240000 entries.
    return sized && timed && int64_t{numbFakeUser} * (existTime / timeStep) <= MostTableEntries;
}

// Racer i needs a fixed number of seconds for each level, the fastest first, evenly spread towards the slowest. The
// arithmetic is in floats, truncated towards zero, so that every device draws the same tables.
void LevelRaceCfModel::GenListFakeUser()
{
    listFakeUser.clear();
    const int32_t steps = existTime / timeStep;
    // With 120 to 600 seconds and 200 racers the spread is 2.4: racer 0 needs 120 seconds per
    // level, racer 199 about 597.6. Index order is thus speed order, which the manager's sorting
    // relies on.
    const float spread = (maxTime - minTime) / static_cast<float>(numbFakeUser);
    for (int32_t i = 0; i < numbFakeUser; ++i) {
        const float perLevel = minTime + spread * static_cast<float>(i);
        LevelRaceFakeUserCfModel& racer = listFakeUser.emplace_back();
        racer.index = i;
        racer.listTimeToLevel.reserve(static_cast<size_t>(steps));
        for (int32_t k = 0; k < steps; ++k) {
            // For racer 0 step 7 is 105 / 120, no level yet, and step 8 is 120 / 120, the first.
            const auto reached = static_cast<int32_t>(static_cast<float>(k * timeStep) / perLevel);
            racer.listTimeToLevel.push_back(std::min(numbLevel, reached));
        }
        // One entry more than there are levels, since level 0 has its own, at second 0.
        for (int32_t level = 0; level <= numbLevel; ++level)
            racer.listLevelToTime.push_back(static_cast<int32_t>(perLevel * static_cast<float>(level)));
    }
}

// Every field is taken; the reward list is replaced, never merged.
void LevelRaceCfModel::FromJson(const LevelRaceRemoteModel& json)
{
    heartTimeBonus = json.hb;
    existTime = json.et;
    numbLevel = json.nl;
    numbUser = json.nu;
    timeStep = json.ts;
    listWinReward.clear();
    for (const LevelRaceWinRewardRemoteModel& place : json.rw)
        listWinReward.emplace_back().FromJson(place);
    numbFakeUser = json.nf;
    minTime = json.it;
    maxTime = json.xt;
}

LevelRaceRemoteModel LevelRaceCfModel::ToJson() const
{
    LevelRaceRemoteModel json{.hb = heartTimeBonus,
                              .et = existTime,
                              .nl = numbLevel,
                              .nu = numbUser,
                              .ts = timeStep,
                              .rw = {},
                              .nf = numbFakeUser,
                              .it = minTime,
                              .xt = maxTime};
    for (const LevelRaceWinRewardCfModel& place : listWinReward)
        json.rw.push_back(place.ToJson());
    return json;
}

LevelRaceCfModel LevelRaceRemoteModel::ToModel() const
{
    LevelRaceCfModel model;
    model.FromJson(*this);
    return model;
}

LevelRaceRemoteModel LevelRaceRemoteModel::FromModel(const LevelRaceCfModel& model)
{
    return model.ToJson();
}

}
