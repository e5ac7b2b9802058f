/*
 * Answers questions about rewards, prices and limits from the configured numbers, and lists which
 * remote key may overwrite which of them. The getters pick one field by difficulty or booster.
 * RemoteGameplay and RemoteBoosters return rows that point at the fields themselves, so a reader
 * that fills the rows changes what the getters return from then on.
 */
#include "Gameplay/Models/GameplayCfModel.h"

#include "Gameplay/Models/LevelRemoteModel.h"

namespace YmoGames::inline Models {

int32_t GameplayCfModel::GetGoldWinGame(DifficultLevel difficult) const
{
    // Whatever is neither Normal nor Hard is paid as the hardest, so a new difficulty would get
    // that reward until it has a case of its own.
    if (difficult == DifficultLevel::Normal)
        return goldWinNormal;
    return difficult == DifficultLevel::Hard ? goldWinHard : goldWinHardest;
}

int32_t GameplayCfModel::GetBoosterPrice(BoosterIndex index) const
{
    // The values are listed as time, jump, area, and the index picks among them. That order must
    // agree with BoosterIndex here and in the three getters below, or one booster would get
    // another's number.
    return PickByBooster(index, {boosterTimePrice, boosterJumpPrice, boosterAreaPrice});
}

int32_t GameplayCfModel::GetUsesLimitBooster(BoosterIndex index) const
{
    return PickByBooster(index, {usesLimitBoosterTime, usesLimitBoosterJump, usesLimitBoosterArea});
}

int32_t GameplayCfModel::GetADsLimitBooster(BoosterIndex index) const
{
    return PickByBooster(index, {adsLimitBoosterTime, adsLimitBoosterJump, adsLimitBoosterArea});
}

int32_t GameplayCfModel::GetADsLimitBooster1Day(BoosterIndex index) const
{
    // These are the limits for one day, kept in fields apart from those that GetADsLimitBooster
    // reads.
    return PickByBooster(index, {adsLimitBoosterTime1Day, adsLimitBoosterJump1Day, adsLimitBoosterArea1Day});
}

int32_t GameplayCfModel::GetBoosterPrePrice(BoosterPreIndex index) const
{
    // The boosters chosen before a level have an order of their own: double ticket, time, jump. It
    // must agree with BoosterPreIndex, and so must the list in GetADsLimitBoosterPre.
    return PickByBooster(index, {boosterPreX2TicketPrice, boosterPreTimePrice, boosterPreJumpPrice});
}

int32_t GameplayCfModel::GetADsLimitBoosterPre(BoosterPreIndex index) const
{
    return PickByBooster(index, {adsLimitBoosterPreX2Ticket, adsLimitBoosterPreTime, adsLimitBoosterPreJump});
}

// The rows hold addresses of this object's fields, so they must not be used after the model is
// gone, and filling them changes this model and not a copy of it.
RemoteFields GameplayCfModel::RemoteGameplay()
{
    using enum Mivora::RemoteConfigKey;
    using enum RemoteField::Limit;
    // Keys count from 1 and the arrays from 0, so win_streak_gold_4_level belongs to
    // winStreakGoldLevel[3]. Rewards, prices and times are marked NotNegative, which leaves zero
    // open, while the three human_move steps are marked Positive. Rows without a mark, such as the
    // streak levels and the ad limits, name no bound. A new row needs the key, the field and,
    // where a negative number makes no sense, the mark.
    return {
        {gold_win_normal, &goldWinNormal, NotNegative},
        {gold_win_hard, &goldWinHard, NotNegative},
        {gold_win_hardest, &goldWinHardest, NotNegative},
        {win_streak_mode, &winStreakMode},
        {win_streak_time_1_level, &winStreakTimeLevel[0]},
        {win_streak_time_2_level, &winStreakTimeLevel[1]},
        {win_streak_time_3_level, &winStreakTimeLevel[2]},
        {win_streak_time_1_value, &winStreakTimeValue[0], NotNegative},
        {win_streak_time_2_value, &winStreakTimeValue[1], NotNegative},
        {win_streak_time_3_value, &winStreakTimeValue[2], NotNegative},
        {win_streak_gold_reset_when_max, &resetWinStreakGoldWhenMax},
        {win_streak_gold_1_level, &winStreakGoldLevel[0]},
        {win_streak_gold_2_level, &winStreakGoldLevel[1]},
        {win_streak_gold_3_level, &winStreakGoldLevel[2]},
        {win_streak_gold_4_level, &winStreakGoldLevel[3]},
        {win_streak_gold_1_value, &winStreakGoldValue[0], NotNegative},
        {win_streak_gold_2_value, &winStreakGoldValue[1], NotNegative},
        {win_streak_gold_3_value, &winStreakGoldValue[2], NotNegative},
        {win_streak_gold_4_value, &winStreakGoldValue[3], NotNegative},
        {keep_playing_price, &keepPlayingPrice, NotNegative},
        {keep_playing_time, &keepPlayingTime, NotNegative},
        {ads_limit_keep_playing, &adsLimitKeepPlaying},
        {ads_limit_x2_reward, &adsLimitX2Reward},
        {human_move_numb_step, &humanMoveNumbStep, Positive},
        {human_move_space_step, &humanMoveSpaceStep, Positive},
        {human_move_time_step, &humanMoveTimeStep, Positive},
    };
}

// Lists the boosters' numbers under the same rule as RemoteGameplay: the rows point into this
// object. GameplayManager::ReloadRemoteConfig reads both lists, one after the other, before it
// calls its listeners.
RemoteFields GameplayCfModel::RemoteBoosters()
{
    using enum Mivora::RemoteConfigKey;
    using enum RemoteField::Limit;
    // Values, prices, the discount and the bonus time are marked NotNegative. The limits on ads
    // and uses, the capping time and the ticket's change on use carry no mark, so code that reads
    // them cannot count on this table to keep negative numbers out.
    return {
        {booster_time_value, &boosterTimeValue, NotNegative},
        {booster_time_price, &boosterTimePrice, NotNegative},
        {booster_jump_price, &boosterJumpPrice, NotNegative},
        {booster_area_price, &boosterAreaPrice, NotNegative},
        {ads_limit_booster_time, &adsLimitBoosterTime},
        {ads_limit_booster_jump, &adsLimitBoosterJump},
        {ads_limit_booster_area, &adsLimitBoosterArea},
        {ads_limit_booster_time_1day, &adsLimitBoosterTime1Day},
        {ads_limit_booster_jump_1day, &adsLimitBoosterJump1Day},
        {ads_limit_booster_area_1day, &adsLimitBoosterArea1Day},
        {ads_capping_booster_area, &adsCappingBoosterArea},
        {ads_limit_booster_pre_x2_ticket, &adsLimitBoosterPreX2Ticket},
        {ads_limit_booster_pre_time, &adsLimitBoosterPreTime},
        {ads_limit_booster_pre_jump, &adsLimitBoosterPreJump},
        {uses_limit_booster_time, &usesLimitBoosterTime},
        {uses_limit_booster_jump, &usesLimitBoosterJump},
        {uses_limit_booster_area, &usesLimitBoosterArea},
        {booster_pre_x2_ticket_price, &boosterPreX2TicketPrice, NotNegative},
        {booster_pre_x2_ticket_change_when_use, &boosterPreX2TicketChangeWhenUse},
        {booster_pre_time_value, &boosterPreTimeValue, NotNegative},
        {booster_pre_time_price, &boosterPreTimePrice, NotNegative},
        {booster_pre_jump_price, &boosterPreJumpPrice, NotNegative},
        {booster_pre_jump_value, &boosterPreJumpValue, NotNegative},
        {booster_pre_x3_discount, &boosterPreX3Discount, NotNegative},
        {fail_offer_bonus_time, &failOfferBonusTime, NotNegative},
    };
}

}
