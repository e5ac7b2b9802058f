#pragma once

#include "BaseGame/Models/RewardItem.h"

namespace YmoGames::inline Models {

struct PlaceRewardCfModel;

// A finishing place's rewards in remote configuration.
struct PlaceRewardRemoteModel {
    int32_t t = 0;
    std::vector<RewardItemRemoteModel> r;

    PlaceRewardCfModel ToModel() const;

    static constexpr auto Fields()
    {
        return std::tuple(Field{"t", &PlaceRewardRemoteModel::t}, Field{"r", &PlaceRewardRemoteModel::r});
    }
};

// What one finishing place pays, in the level race and in the league. Places are looked up by their position in
// the list; `top` is carried along with the rewards, and no rule reads it.
struct PlaceRewardCfModel {
    int32_t top = 0;
    RewardList listRwItem;

    // A copy to grant, so that granting never touches the configuration.
    RewardList ListRwItem() const { return listRwItem; }

    void FromJson(const PlaceRewardRemoteModel& json) { *this = json.ToModel(); }
    PlaceRewardRemoteModel ToJson() const { return {.t = top, .r = FromRewards(listRwItem)}; }

    static constexpr auto Fields()
    {
        return std::tuple(Field{"top", &PlaceRewardCfModel::top}, Field{"listRwItem", &PlaceRewardCfModel::listRwItem});
    }
};

inline PlaceRewardCfModel PlaceRewardRemoteModel::ToModel() const
{
    return {.top = t, .listRwItem = ToRewards(r)};
}

}
