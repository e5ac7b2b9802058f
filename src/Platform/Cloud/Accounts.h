#pragma once

#include "Platform/Result.h"

namespace YmoGames::Platform {

// Player accounts. Signing in or up answers with the player's identifier, and opens their cloud save.
class Accounts {
public:
    virtual ~Accounts() = default;

    virtual void Initialize(Reply<Done> reply) = 0;
    virtual void SignIn(const std::string& userName, const std::string& password, Reply<std::string> reply) = 0;
    virtual void SignUp(const std::string& userName, const std::string& password, Reply<std::string> reply) = 0;
};

}
