#pragma once

#include "BaseGame/Firebase/RemoteField.h"

namespace YmoGames::inline Models {

// When each feature and booster opens. Levels are counted from 1, as the player sees them.
struct TutorialCfModel {
    // Open at once, and without a tutorial.
    static constexpr int32_t FromTheStart = -1;

    int32_t levelShowReviewGame = 46;
    // The levels before this one are the intro: no home screen, no time-out offer.
    int32_t levelOnlyInGamePlay = 4;
    int32_t levelUnlockWinStreak = 5;
    int32_t levelUnlockGraySeat = 7;
    // A new player's stock of each pre-booster and each booster.
    int32_t numbBoosterPreBonus = 1;
    int32_t numbBoosterTutBonus = 2;
    int32_t levelUnlockBoosterTime = 8;
    int32_t levelUnlockBoosterJump = 12;
    // The block that the Jump tutorial points at.
    int32_t tutBoosterJumpSeatIndex = 16;
    int32_t levelUnlockBoosterArea = 16;
    int32_t levelUnlockBoosterPreX2Ticket = 6;
    int32_t levelUnlockBoosterPreTime = 10;
    int32_t levelUnlockBoosterPreJump = 14;
    int32_t levelUnlockDailyQuest = FromTheStart;
    int32_t levelUnlockRouletteSpin = FromTheStart;
    int32_t levelUnlockBuildSkin = 5;
    int32_t levelUnlockLevelRace = 10;
    int32_t levelUnlockBattlePass = 16;
    // The one level that has no remote key.
    int32_t levelUnlockAfkReward = 20;
    int32_t levelUnlockShopSpecial = 26;
    int32_t levelUnlockBadgeLeague = 30;
    int32_t levelUnlockEventSpin = 40;
    int32_t levelUnlockChallenge = 50;

    RemoteFields Remote()
    {
        using enum Mivora::RemoteConfigKey;
        using enum RemoteField::Limit;
        return {
            {level_show_review_game, &levelShowReviewGame},
            {level_only_in_gameplay, &levelOnlyInGamePlay},
            {level_unlock_winstreak, &levelUnlockWinStreak},
            {level_unlock_gray_seat, &levelUnlockGraySeat},
            {numb_booster_pre_bonus, &numbBoosterPreBonus, NotNegative},
            {numb_booster_tut_bonus, &numbBoosterTutBonus, NotNegative},
            {level_unlock_booster_time, &levelUnlockBoosterTime},
            {level_unlock_booster_jump, &levelUnlockBoosterJump},
            {tut_booster_jump_seat_index, &tutBoosterJumpSeatIndex},
            {level_unlock_booster_area, &levelUnlockBoosterArea},
            {level_unlock_booster_pre_x2_ticket, &levelUnlockBoosterPreX2Ticket},
            {level_unlock_booster_pre_time, &levelUnlockBoosterPreTime},
            {level_unlock_booster_pre_jump, &levelUnlockBoosterPreJump},
            {level_unlock_daily_quest, &levelUnlockDailyQuest},
            {level_unlock_build_skin, &levelUnlockBuildSkin},
            {level_unlock_roulette_spin, &levelUnlockRouletteSpin},
            {level_unlock_battle_pass, &levelUnlockBattlePass},
            {level_unlock_badge_league, &levelUnlockBadgeLeague},
            {level_unlock_level_race, &levelUnlockLevelRace},
            {level_unlock_shop_special, &levelUnlockShopSpecial},
            {level_unlock_event_spin, &levelUnlockEventSpin},
            {level_unlock_challenge, &levelUnlockChallenge},
        };
    }
};

}
