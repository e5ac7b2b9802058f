#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/NamedEnum.h"
#include "Engine/Scene/Event.h"

namespace YmoGames::Platform {

NAMED_ENUM(AdFormat, Interstitial, Rewarded, AppOpen, Banner, MediumRectangle, CollapsibleBanner);

NAMED_ENUM(AdEvent, Loaded, LoadFailed, Displayed, DisplayFailed, Impression, Clicked, RevenuePaid, ReceivedReward,
           Hidden, Expanded, Collapsed);

// What a network earned with one showing.
struct AdImpression {
    std::string adFormat;
    std::string adUnitIdentifier;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    double revenue = 0;
    std::string revenuePrecision;
    std::string currency;
};

struct AdReport {
    AdFormat format;
    AdEvent event;
    // The response or the error.
    std::string detail;
    AdImpression impression;
};

// The screen as an ad network measures it. Ads are placed in points, of `density` pixels each.
struct AdScreen {
    float density;
    Rect safeArea;
    bool isTablet;
};

// An ad service. It holds at most one ad of each format; a full-screen ad is used up by being shown.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void Initialize(std::function<void()> whenReady) = 0;
    virtual bool IsInitialized() const = 0;
    virtual AdScreen Screen() const = 0;

    // In place of the ad that it holds.
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual void Discard(AdFormat format) = 0;
    virtual bool IsReady(AdFormat format) const = 0;

    // Banners stand at the bottom, and refresh themselves while they show.
    virtual void Show(AdFormat format) = 0;
    virtual void Hide(AdFormat format) = 0;
    virtual void PlaceMediumRectangle(Vec2 topLeft) = 0;

    Event<const AdReport&> onReport;
};

}
