#pragma once

#include "BaseGame/Firebase/RemoteField.h"

#include <algorithm>

namespace YmoGames::inline Models {

// When ads may show. Levels are compared with levelHighest; cappings are the seconds between interstitials.
struct ADsCfModel {
    int32_t interStartLevel = 8;
    int32_t interCapping = 30;
    int32_t interCappingLv10 = 120;
    int32_t interCappingLv20 = 90;
    int32_t interCappingLv30 = 60;
    int32_t interCappingLv50 = 30;
    // The least capping after an interstitial.
    int32_t interCappingReward = 120;
    int32_t bannerStartLevel = 0;
    // A negative level switches these two kinds off.
    int32_t aoaStartLevel = 10;
    int32_t collapStartLevel = 10;

    int32_t CappingAt(int32_t levelHighest) const
    {
        const int32_t byTens[] = {interCappingLv10, interCappingLv20, interCappingLv30, interCapping};
        return byTens[std::clamp(levelHighest / 10, 0, 3)];
    }

    RemoteFields Remote()
    {
        using enum Mivora::RemoteConfigKey;
        return {
            {inter_start_level, &interStartLevel},       {inter_capping, &interCapping},
            {inter_capping_lv10, &interCappingLv10},     {inter_capping_lv20, &interCappingLv20},
            {inter_capping_lv30, &interCappingLv30},     {inter_capping_lv50, &interCappingLv50},
            {inter_capping_reward, &interCappingReward}, {banner_start_level, &bannerStartLevel},
            {aoa_start_level, &aoaStartLevel},           {collap_start_level, &collapStartLevel},
        };
    }
};

}
