#pragma once

#include "BaseGame/Common/CallbackRegistry.h"
#include "BaseGame/Common/GameServices.h"

namespace YmoGames::Mivora::inline BaseGame {

// Keeps the mobile-ads service stocked, and tries a failed load again once the device is online.
class AdModClient final : public Component {
public:
    using Component::Component;

    Platform::AdNetwork& network = Services().mobileAds;

    // Loads an interstitial and a rewarded ad when the service is ready, and then calls back.
    void AdModInit(Action whenReady);

    // In place of the one that is held, unless that is on screen.
    void Load(Platform::AdFormat format);
    bool CanShow(Platform::AdFormat format) const { return _initAdMod && network.IsReady(format); }
    void Show(Platform::AdFormat format);

    void AdModShowCollapsibleBanner(bool show);

private:
    void OnReport(const Platform::AdReport& report);
    Routine AdModIEReload(Platform::AdFormat format);

    bool _initAdMod = false;
    std::optional<Platform::AdFormat> _onScreen;
};

}
