#pragma once

#include "Platform/Device/Review.h"
#include "Platform/LocalLine.h"

namespace YmoGames::Platform {

// A desktop has no store: the dialogue is what the device offers for it, and each step answers on the line.
class LocalReview final : public Review {
public:
    LocalReview(LocalLine& line, Device& device)
        : _line(line)
        , _device(device)
    {
    }

    void RequestReviewFlow(Reply<ReviewInfo> reply) override
    {
        _line.Answer("review.request", std::move(reply),
                     [this] { return Result(ReviewInfo{"review:" + std::to_string(++_requests)}); });
    }

    void LaunchReviewFlow(const ReviewInfo& info, Reply<Done> reply) override
    {
        if (info.token.empty()) {
            reply(Failure{"no review was asked for"});
            return;
        }
        _line.Answer("review.launch", std::move(reply), [this] {
            _device.RequestReview();
            return Result(Done{});
        });
    }

private:
    LocalLine& _line;
    Device& _device;
    int _requests = 0;
};

}
