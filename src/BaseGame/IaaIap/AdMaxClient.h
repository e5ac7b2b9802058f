#pragma once

#include "BaseGame/Common/GameServices.h"

namespace YmoGames::Mivora::inline BaseGame {

// Keeps the ad-mediation service stocked, retries its failed loads ever more slowly, and reports what its ads earn.
class AdMaxClient final : public Component {
public:
    using Component::Component;

    Platform::AdNetwork& network = Services().adMediation;

    // Once the service has initialised.
    void AdMaxInit();

    void AdMaxShowDefaultBanner(bool show);
    void AdMaxShowMREC(bool show);

private:
    void OnReport(const Platform::AdReport& report);
    void Load(Platform::AdFormat format);
    Routine IERetry(Platform::AdFormat format);
    void PlaceMediumRectangle();
    void SetShown(Platform::AdFormat format, bool show);
    static void AdMaxOnAdRevenuePaidEvent(const Platform::AdImpression& impression);
    static void AnalyticsRevenueAdsSendEventRealtime(const Platform::AdImpression& impression);

    bool _isSetUp = false;
    // Failed loads in a row.
    std::map<Platform::AdFormat, int> _retryAttempt;
};

}
