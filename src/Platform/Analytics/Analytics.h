#pragma once

#include "Engine/Core/Json.h"
#include "Platform/Result.h"

namespace YmoGames::Platform {

// Names with their texts or numbers, in order.
using EventParameters = Json::Members;

// Takes note of what players do. It accepts calls at any time.
class Analytics {
public:
    virtual ~Analytics() = default;

    // Answers with the name of the state that its dependencies are in.
    virtual void CheckDependencies(Reply<std::string> reply) = 0;
    virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}
