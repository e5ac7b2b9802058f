/*
 * Decides how and when a local service's request is answered, by way of the call queue.
 */
#include "Platform/LocalLine.h"

#include <fmt/core.h>

#include <algorithm>

namespace YmoGames::Platform {

void LocalLine::Deliver(std::string_view operation, Reply<Done> arrive)
{
    // The first match in key order wins, so "cloud" is taken before the longer "cloud.load".
    const auto ordered =
        std::ranges::find_if(_outages, [&](const auto& entry) { return operation.starts_with(entry.first); });
    const Outage outage = ordered == _outages.end() ? Outage{Outage::Kind::Slow, 0} : ordered->second;
    if (outage.kind == Outage::Kind::NeverAnswers)
        return;

    _calls.Post(*this, outage.delay, [this, outage, name = std::string(operation), arrive = std::move(arrive)] {
        // The connection is checked when the answer falls due, not when it was asked for.
        if (outage.kind == Outage::Kind::Fails)
            arrive(Failure{fmt::format("{} is out of order", name)});
        else
            arrive(_device.IsOnline() ? Status(Done()) : Failure{"there is no connection"});
    });
}

}
