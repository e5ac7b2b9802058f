#pragma once

#include "Engine/Scene/CallQueue.h"
#include "Platform/Device/Device.h"
#include "Platform/Result.h"

#include <map>

namespace YmoGames::Platform {

// How an operation of a local service is made to misbehave.
struct Outage {
    enum class Kind { Slow, Fails, NeverAnswers };

    Kind kind = Kind::Fails;
    float delay = 0;
};

// By operation name, such as "cloud.load/ProfileCloudModel", or by the beginning of one, such as "cloud".
using Outages = std::map<std::string, Outage>;

// What stands in for the network: local services answer through it, on a later frame, and not while the device is
// offline or a test has ordered an outage.
class LocalLine final : public Tracked {
public:
    LocalLine(CallQueue& calls, const Device& device, const Outages& outages)
        : _calls(calls)
        , _device(device)
        , _outages(outages)
    {
    }

    // The work is done when the answer is due.
    template<typename T>
    void Answer(std::string_view operation, Reply<T> reply, std::type_identity_t<std::function<Result<T>()>> work)
    {
        Deliver(operation, [reply = std::move(reply), work = std::move(work)](const Status& line) {
            reply(line ? work() : line.GetFailure());
        });
    }

    // For an operation that has nothing to do but reach the service.
    void Acknowledge(std::string_view operation, Reply<Done> reply) { Deliver(operation, std::move(reply)); }

private:
    void Deliver(std::string_view operation, Reply<Done> arrive);

    CallQueue& _calls;
    const Device& _device;
    const Outages& _outages;
};

}
