#pragma once

#include "BaseGame/Models/RewardItem.h"
#include "Features/Shop/ShopCfModel.h"

namespace YmoGames::inline Models {

// How often a pack of the event shop may be taken before it is sold out.
NAMED_ENUM(EventShopPackLimitType, None, Day, Week, Month, Forever);

// A quest of the event: each step needs a higher count of the same thing and pays spin tickets.
struct EventQuestCfModel {
    int32_t index = 0;
    QuestType type = QuestType::PlayCampaign;
    // The count that each step needs, rising from step to step.
    std::vector<int32_t> listTarget;
    // The tickets that each step pays.
    std::vector<int32_t> listTicket;

    static constexpr auto Fields()
    {
        using Self = EventQuestCfModel;
        return std::tuple(Field{"index", &Self::index}, Field{"type", &Self::type},
                          Field{"listTarget", &Self::listTarget}, Field{"listTicket", &Self::listTicket});
    }
};

// A prize of the wheel, in the slot of its index.
struct EventSpinItemCfModel {
    int32_t index = 0;
    // Its share of the draw, in percent.
    float rate = 0;
    RewardItemDbModel rwItem;

    static constexpr auto Fields()
    {
        using Self = EventSpinItemCfModel;
        return std::tuple(Field{"index", &Self::index}, Field{"rate", &Self::rate}, Field{"rwItem", &Self::rwItem});
    }
};

// A milestone of the point track.
struct EventRewardByPointCfModel {
    int32_t index = 0;
    int32_t point = 0;
    RewardList listRwItems;

    static constexpr auto Fields()
    {
        using Self = EventRewardByPointCfModel;
        return std::tuple(Field{"index", &Self::index}, Field{"point", &Self::point},
                          Field{"listRwItems", &Self::listRwItems});
    }
};

// A pack of the event shop. The ad pack is taken after an ad, every other one from its button.
struct EventShopPackCfModel {
    int32_t index = 0;
    PackSku sku = PackSku::eventspinad;
    EventShopPackLimitType limitType = EventShopPackLimitType::None;
    // Takings allowed in each period.
    int32_t limit = 0;
    RewardList listRwItems;
    std::string tag;

    static constexpr auto Fields()
    {
        using Self = EventShopPackCfModel;
        return std::tuple(Field{"index", &Self::index}, Field{"sku", &Self::sku}, Field{"limitType", &Self::limitType},
                          Field{"limit", &Self::limit}, Field{"listRwItems", &Self::listRwItems},
                          Field{"tag", &Self::tag});
    }
};

// The event wheel: config/eventspin.json. In every list the indexes are the places 0 to n-1.
struct EventSpinCfModel {
    std::vector<EventQuestCfModel> listQuest;
    std::vector<EventSpinItemCfModel> listSpinItem;
    std::vector<EventRewardByPointCfModel> listRewardByPoint;
    std::vector<EventShopPackCfModel> listShopPack;

    static constexpr auto Fields()
    {
        using Self = EventSpinCfModel;
        return std::tuple(Field{"listQuest", &Self::listQuest}, Field{"listSpinItem", &Self::listSpinItem},
                          Field{"listRewardByPoint", &Self::listRewardByPoint},
                          Field{"listShopPack", &Self::listShopPack});
    }
};

}
