#pragma once

#include "BaseGame/Firebase/RemoteField.h"

namespace YmoGames::inline Models {

// The rules of hearts.
struct CurrencyCfModel {
    int32_t heartMaxStack = 5;
    // The cap while the battle pass raises it.
    int32_t heartMaxStackExtra = 8;
    // Seconds for one heart to come back; none does at 0 or less.
    int32_t heartRecvTime = 900;
    int32_t heartRefillPrice = 700;

    RemoteFields Remote()
    {
        using enum Mivora::RemoteConfigKey;
        using enum RemoteField::Limit;
        return {
            {heart_max_stack, &heartMaxStack, Positive},
            {heart_max_stack_extra, &heartMaxStackExtra, Positive},
            {heart_recv_time, &heartRecvTime},
            {heart_refill_price, &heartRefillPrice, NotNegative},
        };
    }
};

}
