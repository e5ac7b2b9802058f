#pragma once

#include "BaseGame/Firebase/RemoteConfigModel.h"
#include "BaseGame/Firebase/RemoteField.h"
#include "BaseGame/Models/GameEnums.h"
#include "Gameplay/Models/LevelList.h"

#include <array>

namespace YmoGames::inline Models {

// The tuning of the puzzle. Read a field at the moment of use: remote values may land at any time.
struct GameplayCfModel {
    int32_t goldWinNormal = 10;
    int32_t goldWinHard = 15;
    int32_t goldWinHardest = 20;

    // 0 pays gold at the end of a level, 1 gives seconds at its start. Each has the streaks that reach its tiers,
    // and what the tiers are worth.
    int32_t winStreakMode = 0;
    std::array<int32_t, 3> winStreakTimeLevel{1, 2, 3};
    std::array<int32_t, 3> winStreakTimeValue{10, 20, 30};
    bool resetWinStreakGoldWhenMax = false;
    std::array<int32_t, 4> winStreakGoldLevel{3, 5, 7, 10};
    std::array<int32_t, 4> winStreakGoldValue{15, 25, 35, 50};

    // Times are seconds and prices are gold.
    int32_t keepPlayingTime = 30;
    int32_t keepPlayingPrice = 900;
    int32_t boosterTimePrice = 300;
    int32_t boosterTimeValue = 15;
    int32_t boosterJumpPrice = 700;
    int32_t boosterAreaPrice = 1000;
    int32_t boosterPreX2TicketPrice = 300;
    // Whether the double ticket is spent at the start of a level, or only when one is won.
    bool boosterPreX2TicketChangeWhenUse = true;
    int32_t boosterPreTimePrice = 350;
    int32_t boosterPreTimeValue = 30;
    int32_t boosterPreJumpPrice = 750;
    // How many people the pre-booster seats.
    int32_t boosterPreJumpValue = 3;
    // Taken off the price of three pre-boosters bought at once.
    int32_t boosterPreX3Discount = 0;
    int32_t failOfferBonusTime = 60;

    // Uses in one level; 0 or less is no limit.
    int32_t usesLimitBoosterTime = -1;
    int32_t usesLimitBoosterJump = -1;
    int32_t usesLimitBoosterArea = 3;
    // Rewarded ads in one level; here and below, less than 0 is no limit and 0 is no ad.
    int32_t adsLimitBoosterTime = -1;
    int32_t adsLimitBoosterJump = 3;
    int32_t adsLimitBoosterArea = 1;
    // Rewarded ads in one day.
    int32_t adsLimitBoosterTime1Day = -1;
    int32_t adsLimitBoosterJump1Day = -1;
    int32_t adsLimitBoosterArea1Day = -1;
    // Seconds after any booster ad during which Area offers none.
    int32_t adsCappingBoosterArea = 300;
    // These five are for one day too.
    int32_t adsLimitKeepPlaying = 3;
    int32_t adsLimitX2Reward = -1;
    int32_t adsLimitBoosterPreX2Ticket = -1;
    int32_t adsLimitBoosterPreTime = -1;
    int32_t adsLimitBoosterPreJump = -1;

    // A person crosses a cell in that many steps of that length and duration.
    int32_t humanMoveNumbStep = 8;
    float humanMoveSpaceStep = 0.125f;
    float humanMoveTimeStep = 0.02f;

    // The campaign; each level is read from its file when it is first needed.
    LevelList listLevel;

    int32_t GetGoldWinGame(DifficultLevel difficult) const;

    int32_t GetBoosterPrice(BoosterIndex index) const;
    int32_t GetUsesLimitBooster(BoosterIndex index) const;
    int32_t GetADsLimitBooster(BoosterIndex index) const;
    int32_t GetADsLimitBooster1Day(BoosterIndex index) const;
    int32_t GetBoosterPrePrice(BoosterPreIndex index) const;
    int32_t GetADsLimitBoosterPre(BoosterPreIndex index) const;

    // The two groups of the remote template. The level keys are not among them: their defaults are made from
    // `listLevel` when they are asked for, so that no level is read for them at start-up.
    RemoteFields RemoteGameplay();
    RemoteFields RemoteBoosters();
};

}
