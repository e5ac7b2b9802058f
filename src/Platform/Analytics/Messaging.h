/*
 * Declares how a push token is asked for, and the events that tell of tokens and messages.
 */
#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Scene/Event.h"
#include "Platform/Result.h"

namespace YmoGames::Platform {

// Push messages.
class Messaging {
public:
    virtual ~Messaging() = default;

    virtual void RequestToken(Reply<std::string> reply) = 0;

    Event<> onTokenReceived;
    Event<const Json&> onMessageReceived;
};

}
