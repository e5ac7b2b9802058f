/*
 * Holds a reward item in two forms, the wide one that the game grants and the short one of remote
 * configuration, and converts single items and whole lists between them. Each direction has one
 * real conversion, ToModel for reading and ToJson for writing; FromJson, FromModel and the two
 * list functions go through these. A further type gives a kind of item its pictures.
 */
#pragma once

#include "BaseGame/Database/Fields.h"
#include "BaseGame/Models/GameEnums.h"

namespace YmoGames::inline Models {

// Declared ahead because each form names the other; FromJson and ToJson are defined further down,
// where both are complete.
struct RewardItemRemoteModel;

// One thing that a reward consists of.
struct RewardItemDbModel {
    ItemType type = ItemType::Gold;
    // An amount; seconds for HeartTime; the skin's index for a skin; nothing for RemoveAds.
    int64_t value = 0;

    RewardItemDbModel Copy() const { return *this; }
    void FromJson(const RewardItemRemoteModel& json);
    RewardItemRemoteModel ToJson() const;

    static constexpr auto Fields()
    {
        return std::tuple(Field{"type", &RewardItemDbModel::type}, Field{"value", &RewardItemDbModel::value});
    }
};

using RewardList = std::vector<RewardItemDbModel>;

// The same in remote configuration.
struct RewardItemRemoteModel {
    int32_t t = 0;
    int32_t v = 0;

    void FromModel(const RewardItemDbModel& model) { *this = model.ToJson(); }
    // The number is not checked: one that names no kind is kept as it is, and GrantReward then
    // gives nothing for it.
    RewardItemDbModel ToModel() const { return {static_cast<ItemType>(t), v}; }

    static constexpr auto Fields()
    {
        return std::tuple(Field{"t", &RewardItemRemoteModel::t}, Field{"v", &RewardItemRemoteModel::v});
    }
};

inline void RewardItemDbModel::FromJson(const RewardItemRemoteModel& json)
{
    *this = json.ToModel();
}

inline RewardItemRemoteModel RewardItemDbModel::ToJson() const
{
    // The remote value has only 32 bits, so 3000000000 is written as 2147483647 instead of
    // wrapping, and reading it back does not restore the amount.
    return {static_cast<int32_t>(type), Mivora::Saturate<int32_t>(value)};
}

// A reward list from remote configuration, and back.
inline RewardList ToRewards(const std::vector<RewardItemRemoteModel>& items)
{
    RewardList rewards;
    rewards.reserve(items.size());
    for (const RewardItemRemoteModel& item : items)
        rewards.push_back(item.ToModel());
    return rewards;
}

inline std::vector<RewardItemRemoteModel> FromRewards(const RewardList& rewards)
{
    std::vector<RewardItemRemoteModel> items;
    items.reserve(rewards.size());
    for (const RewardItemDbModel& reward : rewards)
        items.push_back(reward.ToJson());
    return items;
}

// The pictures of a kind of item.
struct RewardItemCfModel {
    ItemType type = ItemType::Gold;
    std::string frame;
    std::string icon;

    static constexpr auto Fields()
    {
        using Self = RewardItemCfModel;
        return std::tuple(Field{"type", &Self::type}, Field{"frame", &Self::frame}, Field{"icon", &Self::icon});
    }
};

}
