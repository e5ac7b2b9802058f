#pragma once

#include "Engine/Core/NamedEnum.h"

// The numbers are in saved and remote data, and the names in analytics events: neither may change.
namespace YmoGames::inline Models {

NAMED_ENUM(ItemType, Gold, Heart, Ticket, HeartTime, RemoveAds, SpinTicket, StarPoint, SkinStage = 50, SkinChair,
           SkinGround, SkinHuman, BoosterTime = 100, BoosterJump, BoosterArea, BoosterPreX2Ticket = 150, BoosterPreTime,
           BoosterPreJump, EventSpinSpinTicket = 200, EventSpinRewardPoint);

// Where something was earned or spent.
NAMED_ENUM(CurrencyUsePos, tool_cheat, ads_ingame, coin_ingame, in_app_purchase, win_campaign, win_challenge, tutorial,
           mail_box, daily_quest, roulette_spin, level_race, badge_league, battle_pass_free, battle_pass_paid,
           event_spin, afk_reward, booster_ingame, refill_heart, unlock_skin, keep_playing, booster_time, booster_jump,
           booster_area, booster_pre_x2_ticket, booster_pre_time, booster_pre_jump);

// What an ad is asked for.
NAMED_ENUM(AdsPos, win_level, lose_level, x2_reward, keep_playing, challenge, roulette, level_race, buy_heart,
           daily_pack, weekly_pack, monthly_pack, special_pack, app_open, app_pause, event_spin, afk_reward,
           booster_time = 100, booster_jump, booster_area, booster_pre_x2_ticket, booster_pre_time, booster_pre_jump);

NAMED_ENUM(QuestType, Login, WatchAd, ReachLevel, BeatLevelNormal, BeatLevelHard, BeatLevelHardest, PlayChallenge,
           JoinLevelRace, GetGold, UseTicket, UseBoosterTime, UseBoosterJump, UseBoosterArea, PlayCampaign,
           UseBoosterPreX2Ticket, UseBoosterPreTime, UseBoosterPreJump);

NAMED_ENUM(BoosterIndex, Time, Jump, Area);

NAMED_ENUM(BoosterPreIndex, X2Ticket, Time, Jump);

// Of each of the two families.
inline constexpr size_t BoosterCount = 3;

NAMED_ENUM(DifficultLevel, Normal, Hard, Hardest);

// Nightmare challenges keep their saved fields, but none is ever started.
NAMED_ENUM(GameplayMode, Campaign, ChallengeCrazy, ChallengeNightmare);

NAMED_ENUM(AnchorPos, Center, Top, Right, Down, Left, TopRight, RightDown, DownLeft, LeftTop);

inline size_t IndexOf(NamedEnum auto member)
{
    return static_cast<size_t>(member);
}

// The value that belongs to a booster of either family.
inline int32_t PickByBooster(NamedEnum auto index, const int32_t (&values)[BoosterCount], int32_t forUnknown = 0)
{
    return IndexOf(index) < BoosterCount ? values[IndexOf(index)] : forUnknown;
}

}
