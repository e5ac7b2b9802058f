#pragma once

#include "BaseGame/Models/RewardItem.h"

namespace YmoGames::inline Models {

struct RouletteItemRemoteModel;
struct RouletteRemoteModel;

// One prize of the wheel.
struct RouletteItemCfModel {
    // Its slot on the wheel, counted from 0; the same as its place in the list.
    int32_t index = 0;
    // Its weight, in percent of all the prizes.
    float rate = 0;
    RewardItemDbModel rwItem;

    void FromJson(const RouletteItemRemoteModel& json);
    RouletteItemRemoteModel ToJson() const;

    static constexpr auto Fields()
    {
        using Self = RouletteItemCfModel;
        return std::tuple{Field{"index", &Self::index}, Field{"rate", &Self::rate}, Field{"rwItem", &Self::rwItem}};
    }
};

// The roulette: config/roulette.json, and remote configuration under spin_config.
struct RouletteCfModel {
    // The slots that the wheel has; a list of another length does not fit it.
    static constexpr size_t WheelSlots = 8;

    int32_t numbSpinFreeOneDay = 1;
    // After the free ones; 0 or less is without limit.
    int32_t numbSpinADsOneDay = 2;
    int32_t numbLevelBonusSpin = 10;
    // In wheel order.
    std::vector<RouletteItemCfModel> listRouletteItem;

    bool AdSpinsAreEndless() const { return numbSpinADsOneDay <= 0; }

    void FromJson(const RouletteRemoteModel& json);
    RouletteRemoteModel ToJson() const;

    // Why the wheel cannot be played with this configuration; empty when it can.
    std::string Check() const;

    static constexpr auto Fields()
    {
        using Self = RouletteCfModel;
        return std::tuple{
            Field{"numbSpinFreeOneDay", &Self::numbSpinFreeOneDay},
            Field{"numbSpinADsOneDay", &Self::numbSpinADsOneDay},
            Field{"numbLevelBonusSpin", &Self::numbLevelBonusSpin},
            Field{"listRouletteItem", &Self::listRouletteItem},
        };
    }
};

// A prize in spin_config.
struct RouletteItemRemoteModel {
    int32_t i = 0;
    float t = 0;
    RewardItemRemoteModel r;

    RouletteItemCfModel ToModel() const;
    static RouletteItemRemoteModel FromModel(const RouletteItemCfModel& model) { return model.ToJson(); }

    static constexpr auto Fields()
    {
        using Self = RouletteItemRemoteModel;
        return std::tuple{Field{"i", &Self::i}, Field{"t", &Self::t}, Field{"r", &Self::r}};
    }
};

// The value of spin_config.
struct RouletteRemoteModel {
    int32_t f = 1;
    int32_t a = 2;
    int32_t b = 10;
    std::vector<RouletteItemRemoteModel> r;

    RouletteCfModel ToModel() const;
    static RouletteRemoteModel FromModel(const RouletteCfModel& model) { return model.ToJson(); }

    static constexpr auto Fields()
    {
        using Self = RouletteRemoteModel;
        return std::tuple{Field{"f", &Self::f}, Field{"a", &Self::a}, Field{"b", &Self::b}, Field{"r", &Self::r}};
    }
};

}
