#pragma once

#include "Platform/Analytics/Analytics.h"

namespace YmoGames::Platform {

// Takes note of the events and the income by which campaigns are judged.
class Attribution {
public:
    struct AdRevenue {
        std::string network;
        std::string mediation;
        double revenue;
        std::string currency;
        EventParameters extras;
    };

    virtual ~Attribution() = default;

    virtual void TrackEvent(std::string_view name, const EventParameters& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

}
