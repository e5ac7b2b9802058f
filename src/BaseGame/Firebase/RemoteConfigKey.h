/*
 * Numbers the remote settings and turns each number into the text that the service knows it by.
 * Most keys use their own name as that text, while levels use a pattern, so only the first and
 * last level are listed and the others are reached by arithmetic on the number. The level block
 * must therefore stay at the end: any number from level_campaign_00001 upwards is read as a level.
 * Each group's first number is exactly one more than the previous group's last, so a key added to
 * a group needs the later starts moved, or two names share a number.
 */
#pragma once

#include "Engine/Core/NamedEnum.h"

#include <fmt/core.h>

namespace YmoGames::Mivora::inline BaseGame {

// clang-format off
NAMED_ENUM(RemoteConfigKey,
    // Common
    level_check_new_version = 0,
    build_version_code,

    // Ads
    inter_start_level = 2,
    inter_capping,
    inter_capping_lv10,
    inter_capping_lv20,
    inter_capping_lv30,
    inter_capping_lv50,
    inter_capping_reward,
    banner_start_level,
    aoa_start_level,
    collap_start_level,

    // The same for another platform; nothing reads them
    inter_start_level_ios = 12,
    inter_capping_ios,
    inter_capping_lv10_ios,
    inter_capping_lv20_ios,
    inter_capping_lv30_ios,
    inter_capping_lv50_ios,
    inter_capping_reward_ios,
    banner_start_level_ios,
    aoa_start_level_ios,
    collap_start_level_ios,

    // Hearts
    heart_max_stack = 22,
    heart_max_stack_extra,
    heart_recv_time,
    heart_refill_price,

    // Features, each a JSON text
    mailbox_config = 26,
    quest_config,
    spin_config,
    level_race_config,
    skin_config,
    ranking_config,

    // Gameplay
    gold_win_normal = 32,
    gold_win_hard,
    gold_win_hardest,
    win_streak_mode,
    win_streak_time_1_level,
    win_streak_time_2_level,
    win_streak_time_3_level,
    win_streak_time_1_value,
    win_streak_time_2_value,
    win_streak_time_3_value,
    win_streak_gold_reset_when_max,
    win_streak_gold_1_level,
    win_streak_gold_2_level,
    win_streak_gold_3_level,
    win_streak_gold_4_level,
    win_streak_gold_1_value,
    win_streak_gold_2_value,
    win_streak_gold_3_value,
    win_streak_gold_4_value,
    keep_playing_price,
    keep_playing_time,
    ads_limit_keep_playing,
    ads_limit_x2_reward,
    human_move_numb_step,
    human_move_space_step,
    human_move_time_step,

    // Boosters
    booster_time_value = 58,
    booster_time_price,
    booster_jump_price,
    booster_area_price,
    ads_limit_booster_time,
    ads_limit_booster_jump,
    ads_limit_booster_area,
    ads_limit_booster_time_1day,
    ads_limit_booster_jump_1day,
    ads_limit_booster_area_1day,
    ads_capping_booster_area,
    uses_limit_booster_time,
    uses_limit_booster_jump,
    uses_limit_booster_area,
    ads_limit_booster_pre_x2_ticket,
    ads_limit_booster_pre_time,
    ads_limit_booster_pre_jump,
    booster_pre_x2_ticket_price,
    booster_pre_x2_ticket_change_when_use,
    booster_pre_time_value,
    booster_pre_time_price,
    booster_pre_jump_price,
    booster_pre_jump_value,
    booster_pre_x3_discount,
    fail_offer_bonus_time,

    // Tutorials and unlock levels
    level_show_review_game = 83,
    level_only_in_gameplay,
    level_unlock_winstreak,
    level_unlock_gray_seat,
    numb_booster_pre_bonus,
    numb_booster_tut_bonus,
    level_unlock_booster_time,
    level_unlock_booster_jump,
    tut_booster_jump_seat_index,
    level_unlock_booster_area,
    level_unlock_booster_pre_x2_ticket,
    level_unlock_booster_pre_time,
    level_unlock_booster_pre_jump,
    level_unlock_daily_quest,
    level_unlock_build_skin,
    level_unlock_roulette_spin,
    level_unlock_battle_pass,
    level_unlock_badge_league,
    level_unlock_level_race,
    level_unlock_shop_special,
    level_unlock_event_spin,
    level_unlock_challenge,

    // Levels
    level_campaign_version = 105,
    level_campaign_build_version_required,
    // One key for each level, from this one to the next
    level_campaign_00001 = 107,
    level_campaign_00600 = 706,
);
// clang-format on

// The text under which the service keeps the key's value.
inline std::string KeyText(RemoteConfigKey key)
{
    // Counts levels from 1, relative to the first level key. Key 107 gives 107 - 107 + 1 = 1, and
    // key 706 gives 600. Key 106, the last before the block, gives 0 and so falls to the name
    // branch. Because the count is relative, moving the whole block leaves the level texts
    // unchanged.
    const int level = static_cast<int>(key) - static_cast<int>(RemoteConfigKey::level_campaign_00001) + 1;
    // Padded with zeros to five digits, so level 42, key 148, becomes level_campaign_00042. Levels
    // between the two listed ones have no name of their own, which is why the text is built and
    // not looked up. No upper end is checked: key 707 would give level_campaign_00601.
    return level >= 1 ? fmt::format("level_campaign_{:05}", level) : std::string(NameOf(key));
}

}
