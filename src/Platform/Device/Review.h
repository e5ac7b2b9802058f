#pragma once

#include "Platform/Result.h"

namespace YmoGames::Platform {

// What a store hands out for one review dialogue.
struct ReviewInfo {
    std::string token;
};

// The store's own rating dialogue: asked for first, then shown. The game never learns whether the player rated.
class Review {
public:
    virtual ~Review() = default;

    virtual void RequestReviewFlow(Reply<ReviewInfo> reply) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, Reply<Done> reply) = 0;
};

}
