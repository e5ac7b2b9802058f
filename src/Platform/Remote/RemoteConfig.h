#pragma once

#include "Platform/Result.h"

#include <map>
#include <optional>

namespace YmoGames::Platform {

// Texts by key that can be changed without a new version of the game. Fetched values count once they are activated.
class RemoteConfig {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    virtual ~RemoteConfig() = default;

    virtual void SetDefaults(Values defaults, Reply<Done> reply) = 0;
    virtual void Fetch(Reply<Done> reply) = 0;
    // Answers whether there was anything new.
    virtual void Activate(Reply<bool> reply) = 0;

    // The active value, else the default; nothing when the key has neither.
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;
};

}
