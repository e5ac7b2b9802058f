#pragma once

#include "BaseGame/Models/RewardItem.h"

namespace YmoGames::inline Models {

// What belongs to the game as a whole: config/game.json.
struct GameCfModel {
    int32_t buildVersionCode = 0;
    int32_t levelCheckNewVersion = 50;
    // A link that is empty, or no web link, hides its button.
    std::string linkUrlCHPlay;
    std::string linkUrlPrivacyPolicy;
    std::string linkUrlContactUs;
    std::string linkUrlMoreGame;
    // A player's name must match it somewhere.
    std::string regexUsername = "[a-zA-Z0-9]";
    std::vector<RewardItemCfModel> listRwItem;
    // Every installation signs in with it, so that a device that comes back after a reinstall finds its account.
    // Changing it locks out the accounts made with it. Never logged or shown.
    std::string accountPassword;

    const RewardItemCfModel* GetRewardItemConfig(ItemType type) const
    {
        const auto found = std::ranges::find(listRwItem, type, &RewardItemCfModel::type);
        return found == listRwItem.end() ? nullptr : &*found;
    }

    static constexpr auto Fields()
    {
        using Self = GameCfModel;
        return std::tuple{
            Field{"buildVersionCode", &Self::buildVersionCode},
            Field{"levelCheckNewVersion", &Self::levelCheckNewVersion},
            Field{"linkUrlCHPlay", &Self::linkUrlCHPlay},
            Field{"linkUrlPrivacyPolicy", &Self::linkUrlPrivacyPolicy},
            Field{"linkUrlContactUs", &Self::linkUrlContactUs},
            Field{"linkUrlMoreGame", &Self::linkUrlMoreGame},
            Field{"regexUsername", &Self::regexUsername},
            Field{"listRwItem", &Self::listRwItem},
            Field{"accountPassword", &Self::accountPassword},
        };
    }
};

}
