#pragma once

#include "BaseGame/Models/PlaceReward.h"

namespace YmoGames::inline Models {

// What one finishing place of a race pays.
using LevelRaceWinRewardCfModel = PlaceRewardCfModel;
using LevelRaceWinRewardRemoteModel = PlaceRewardRemoteModel;

// One generated racer: how many levels it has won after each step of the clock, and when it reached each count.
struct LevelRaceFakeUserCfModel {
    int32_t index = 0;
    std::vector<int32_t> listTimeToLevel;
    // Entry l is the second at which it reached l levels, up to and including all of them.
    std::vector<int32_t> listLevelToTime;

    // Before the start nobody has won anything; after the end everybody stays where they stopped.
    int32_t GetLevelByTime(int64_t step) const { return Lookup(listTimeToLevel, step); }
    int32_t GetTimeByLevel(int64_t level) const { return Lookup(listLevelToTime, level); }

private:
    static int32_t Lookup(const std::vector<int32_t>& table, int64_t at)
    {
        if (table.empty() || at < 0)
            return table.empty() ? 0 : table.front();
        return table[static_cast<size_t>(std::min<int64_t>(at, std::ssize(table) - 1))];
    }
};

struct LevelRaceCfModel;

// The value of level_race_config. A key that is left out reads as 0, except the number of racers.
struct LevelRaceRemoteModel {
    int32_t hb = 0;
    int32_t et = 0;
    int32_t nl = 0;
    int32_t nu = 0;
    int32_t ts = 0;
    std::vector<LevelRaceWinRewardRemoteModel> rw;
    int32_t nf = 200;
    float it = 0;
    float xt = 0;

    LevelRaceCfModel ToModel() const;
    static LevelRaceRemoteModel FromModel(const LevelRaceCfModel& model);

    static constexpr auto Fields()
    {
        using Self = LevelRaceRemoteModel;
        return std::tuple{
            Field{"hb", &Self::hb}, Field{"et", &Self::et}, Field{"nl", &Self::nl},
            Field{"nu", &Self::nu}, Field{"ts", &Self::ts}, Field{"rw", &Self::rw},
            Field{"nf", &Self::nf}, Field{"it", &Self::it}, Field{"xt", &Self::xt},
        };
    }
};

// The level race: config/levelrace.json. The racers are not stored; they are worked out from these numbers when the
// game starts and whenever remote configuration changes them.
struct LevelRaceCfModel {
    // Bounds within which a race can be run and drawn, and its tables stay small.
    static constexpr int32_t MostPlaces = 20;
    static constexpr int32_t MostLevels = 100;
    static constexpr int32_t MostRacers = 1000;
    static constexpr int64_t MostTableEntries = 2'000'000;

    // Seconds of endless hearts that every start gives.
    int32_t heartTimeBonus = 1800;
    // Seconds that a race lasts.
    int32_t existTime = 18000;
    // Levels to win, which is also where the racers stop.
    int32_t numbLevel = 15;
    // Places in a race: the player and the opponents.
    int32_t numbUser = 5;
    // Seconds per step of the racers' tables, and between two moves of the opponents.
    int32_t timeStep = 15;
    // By finishing place, first place first.
    std::vector<LevelRaceWinRewardCfModel> listWinReward;
    int32_t numbFakeUser = 200;
    // Seconds per level of the fastest racer, and the end towards which the slowest one tends.
    float minTime = 120;
    float maxTime = 600;

    std::vector<LevelRaceFakeUserCfModel> listFakeUser;

    // Whether a race can be run with these numbers at all.
    bool IsPlayable() const;
    int32_t NumbOpponent() const { return numbUser - 1; }
    // Null for a place beyond the list.
    const LevelRaceWinRewardCfModel* RewardOf(int32_t rank) const
    {
        return rank >= 0 && rank < std::ssize(listWinReward) ? &listWinReward[static_cast<size_t>(rank)] : nullptr;
    }

    void GenListFakeUser();
    void FromJson(const LevelRaceRemoteModel& json);
    LevelRaceRemoteModel ToJson() const;

    static constexpr auto Fields()
    {
        using Self = LevelRaceCfModel;
        return std::tuple{
            Field{"heartTimeBonus", &Self::heartTimeBonus},
            Field{"existTime", &Self::existTime},
            Field{"numbLevel", &Self::numbLevel},
            Field{"numbUser", &Self::numbUser},
            Field{"timeStep", &Self::timeStep},
            Field{"listWinReward", &Self::listWinReward},
            Field{"numbFakeUser", &Self::numbFakeUser},
            Field{"minTime", &Self::minTime},
            Field{"maxTime", &Self::maxTime},
        };
    }
};

}
