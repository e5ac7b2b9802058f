#pragma once

#include "BaseGame/Common/Singleton.h"
#include "Engine/Core/Log.h"
#include "Platform/Services.h"

namespace YmoGames::Mivora::inline Common {

using Platform::Result;
using Platform::Status;
using Platform::UnixTime;

// The game's way to the outside world. It is made before every manager and goes after them.
class GameServices final : public Singleton<GameServices> {
public:
    // How long the game waits for a service before it goes on without.
    static constexpr float Patience = 5;

    GameServices(Object& object, const Platform::Services& given)
        : Singleton(object)
        , services(given)
    {
    }

    const Platform::Services& services;
};

inline const Platform::Services& Services()
{
    return GameServices::Instance()->services;
}

inline UnixTime Now()
{
    return Services().clock.Now();
}

// A step that went well is a line for the debug log; one that did not is a warning.
template<typename T>
Log::Level LevelOf(const Result<T>& outcome)
{
    return outcome ? Log::Level::Debug : Log::Level::Warning;
}

// Waits until the condition holds, or patience runs out. Says which.
Task<bool> WaitPatiently(std::function<bool()> condition);

// Makes a request of a service and waits for its reply. Silence is a failure like any other.
template<typename T>
Task<Result<T>> Ask(std::function<void(Platform::Reply<T>)> request)
{
    // Shared with the reply, which may come long after this routine has given up.
    const auto answer = std::make_shared<std::optional<Result<T>>>();
    request([answer](Result<T> result) { answer->emplace(std::move(result)); });
    co_await WaitPatiently([&answer] { return answer->has_value(); });
    co_return answer->value_or(Platform::Failure{"the service did not answer"});
}

}
