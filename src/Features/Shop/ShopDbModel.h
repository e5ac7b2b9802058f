/*
 * Defines the saved record of the shop: takings per pack, the special cycle, the removal of ads
 * and the ad counters. ShopManager changes it and commits it, and Fields lists the members for
 * code that walks the record.
 */
#pragma once

#include "BaseGame/Database/GameDbModel.h"

namespace YmoGames::inline Models {

// What the player has taken from the shop. Lists go by pack index.
struct ShopDbModel : SavedRecord<ShopDbModel> {
    bool removeAd = false;
    // Counts of takings, compared with each pack's limit.
    std::vector<int32_t> listShopPackStatus;
    std::vector<int32_t> listGoldPackStatus;
    // The cycle is over 259200 seconds after this.
    int64_t specialPackStartTime = 0;
    std::vector<bool> listSpecialPackStatus;
    // The local date on which the special packs last started over.
    int32_t dayNow = 0;
    // The ISO 8601 week, which near New Year can belong to another year than yearNow: 1 January
    // 2021 gives week 53 with yearNow 2021.
    int32_t weekNow = 0;
    int32_t monthNow = 0;
    int32_t yearNow = 0;
    // Timed offers count from here.
    int64_t createdTime = 0;
    int32_t numbInterShow = 0;
    int32_t numbRewardShow = 0;
    float numbIAPDone = 0;

    static constexpr auto Fields()
    {
        return std::tuple{
            Field{"removeAd", "ra", &Self::removeAd},
            Field{"listShopPackStatus", "sp", &Self::listShopPackStatus},
            Field{"listGoldPackStatus", "gp", &Self::listGoldPackStatus},
            Field{"specialPackStartTime", "spt", &Self::specialPackStartTime},
            Field{"listSpecialPackStatus", "sps", &Self::listSpecialPackStatus},
            Field{"dayNow", "d", &Self::dayNow},
            Field{"weekNow", "w", &Self::weekNow},
            Field{"monthNow", "m", &Self::monthNow},
            Field{"yearNow", "y", &Self::yearNow},
            Field{"createdTime", "ct", &Self::createdTime},
            Field{"numbInterShow", "nis", &Self::numbInterShow},
            Field{"numbRewardShow", "nrs", &Self::numbRewardShow},
            Field{"numbIAPDone", "nia", &Self::numbIAPDone},
        };
    }
};

using ShopCloudModel = CloudModel<ShopDbModel>;

}
