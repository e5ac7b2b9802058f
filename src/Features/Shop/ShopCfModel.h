#pragma once

#include "BaseGame/Models/RewardItem.h"

namespace YmoGames::inline Models {

NAMED_ENUM(PackSku, noadspack, starterpack = 30, minibundle, largebundle, livecoinbundle0, livecoinbundle1,
           superbundle0, superbundle1, vipbundle0, vipbundle1, starterpack2 = 50, minibundle2, largebundle2,
           livecoinbundle2, superbundle2, vipbundle2, starterpack3 = 70, minibundle3, mediumbundle3, largebundle3,
           livecoinbundle3, superbundle3, vipbundle3, boosterpack3, boosterprepack3, boosteringamepack3, failoffer3,
           goldpack0 = 100, goldpack1, goldpack2, goldpack3, goldpack4, goldpack5, battlepass = 500,
           SpecialPackFree = 600, SpecialPackAd, specialpack0, specialpack1, specialpack2, specialpack3, specialpack4,
           specialpack5, specialpack20 = 650, specialpack21, specialpack22, specialpack23, specialpack24, specialpack25,
           specialpack26, specialpack27, specialpack28, eventspinad = 1000, eventspin1, eventspin2, eventspin3,
           eventspin4, eventspin5, eventspin6);

struct ShopPackCfModel {
    // Its counter's place in the record's list.
    int32_t index = 0;
    PackSku sku{};
    // With adPack it shows only while adShow differs from removeAd.
    bool adPack = false;
    bool adShow = false;
    std::string discount;
    // How often it can be taken, and for how many seconds after the first start; 0 or less is no limit.
    int32_t limit = -1;
    int64_t existTime = -1;
    RewardList listRewardItem;

    static constexpr auto Fields()
    {
        using Self = ShopPackCfModel;
        return std::tuple{
            Field{"index", &Self::index},         Field{"sku", &Self::sku},
            Field{"adPack", &Self::adPack},       Field{"adShow", &Self::adShow},
            Field{"discount", &Self::discount},   Field{"limit", &Self::limit},
            Field{"existTime", &Self::existTime}, Field{"listRewardItem", &Self::listRewardItem},
        };
    }
};

struct GoldPackCfModel {
    int32_t index = 0;
    PackSku sku{};
    // Added to the first taking only.
    int64_t bonus = 0;
    int64_t reward = 0;

    static constexpr auto Fields()
    {
        using Self = GoldPackCfModel;
        return std::tuple(Field{"index", &Self::index}, Field{"sku", &Self::sku}, Field{"bonus", &Self::bonus},
                          Field{"reward", &Self::reward});
    }
};

// The catalogue: config/shop.json.
struct ShopCfModel {
    std::vector<ShopPackCfModel> listShopPack;
    std::vector<GoldPackCfModel> listGoldPack;
    // In the order in which the special shop offers them.
    std::vector<ShopPackCfModel> listSpecialPack;

    // Gold packs are not searched.
    const ShopPackCfModel* GetPackConfig(std::optional<PackSku> sku) const
    {
        for (const auto* list : {&listShopPack, &listSpecialPack}) {
            if (const auto found = std::ranges::find(*list, sku, &ShopPackCfModel::sku); found != list->end())
                return &*found;
        }
        return nullptr;
    }

    const ShopPackCfModel* GetPackConfig(std::string_view sku) const { return GetPackConfig(FromName<PackSku>(sku)); }

    static constexpr auto Fields()
    {
        using Self = ShopCfModel;
        return std::tuple(Field{"listShopPack", &Self::listShopPack}, Field{"listGoldPack", &Self::listGoldPack},
                          Field{"listSpecialPack", &Self::listSpecialPack});
    }
};

}
