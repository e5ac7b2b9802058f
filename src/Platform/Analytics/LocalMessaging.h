/*
 * Answers token requests over the local line with a hash of the device's identifier, so one device
 * gets the same token each time.
 */
#pragma once

#include "Platform/Analytics/Messaging.h"
#include "Platform/Crypto.h"
#include "Platform/LocalLine.h"

namespace YmoGames::Platform {

// Hands out a token; nothing ever pushes a message to a desktop.
class LocalMessaging final : public Messaging {
public:
    LocalMessaging(LocalLine& line, const Device& device)
        : _line(line)
        , _device(device)
    {
    }

    void RequestToken(Reply<std::string> reply) override
    {
        // The event fires while the answer is being made, before the reply can have the token.
        _line.Answer("messaging.token", std::move(reply), [this] {
            onTokenReceived.Invoke();
            return Result(Crypto::Sha256("token:" + _device.UniqueIdentifier()));
        });
    }

private:
    LocalLine& _line;
    const Device& _device;
};

}
