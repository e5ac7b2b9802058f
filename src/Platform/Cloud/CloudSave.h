#pragma once

#include "Engine/Core/Json.h"
#include "Platform/Result.h"

namespace YmoGames::Platform {

// The signed-in player's entries, by key.
class CloudSave {
public:
    virtual ~CloudSave() = default;

    // A key that was never saved has no value, which is not a failure.
    virtual void Load(const std::string& key, Reply<std::optional<Json>> reply) = 0;
    virtual void Save(const std::string& key, const Json& value, Reply<Done> reply) = 0;
};

}
