/*
 * Keeps one ad network supplied and passes on what its ads earn. AdMaxInit subscribes to the
 * network's reports and makes the first loads; from then on OnReport drives the work, since each
 * report is logged and then leads to a revenue event, a new load, a delayed retry or nothing.
 * First loads, reloads and retries all go through Load, which looks up the ad unit for the format.
 * Banner and medium rectangle are switched through SetShown, which has no effect until AdMaxInit
 * has run.
 */
#include "BaseGame/IaaIap/AdMaxClient.h"

#include "BaseGame/Firebase/FirebaseManager.h"

namespace YmoGames::Mivora::inline BaseGame {

namespace {

using Platform::AdEvent;
using Platform::AdFormat;

// The retry counter stops here, so the longest wait is 2^6 = 64 seconds.
constexpr int MostDoublings = 6;

// In points.
constexpr float MediumRectangleWidth = 300;
constexpr float LiftOnPhone = 40;
constexpr float LiftOnTablet = 150;
// Added to either lift: 40 + 82 = 122 on a phone, 150 + 82 = 232 on a tablet.
constexpr float FurtherLift = 82;

std::string_view TrueOrFalse(bool value)
{
    return value ? "True" : "False";
}

}

void AdMaxClient::AdMaxInit()
{
    _isSetUp = true;
    // Subscribed before the first loads, so that their reports find a handler.
    network.onReport.Add(*this, [this](const Platform::AdReport& report) { OnReport(report); });
    for (const AdFormat format :
         {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::MediumRectangle})
        Load(format);
    PlaceMediumRectangle();
}

void AdMaxClient::AdMaxShowDefaultBanner(bool show)
{
    Log::Debug("AdMaxShowDefaultBanner: {}", TrueOrFalse(show));
    SetShown(AdFormat::Banner, show);
}

void AdMaxClient::AdMaxShowMREC(bool show)
{
    Log::Debug("AdMaxShowMREC: {}", TrueOrFalse(show));
    SetShown(AdFormat::MediumRectangle, show);
}

void AdMaxClient::OnReport(const Platform::AdReport& report)
{
    const Log::Level level = report.event == AdEvent::LoadFailed ? Log::Level::Warning : Log::Level::Debug;
    Log::Write(level, fmt::format("AdMax{}OnAd{}Event", NameOf(report.format), NameOf(report.event)));

    // Comes before the format check below, because banners and medium rectangles earn revenue too.
    if (report.event == AdEvent::RevenuePaid)
        return AdMaxOnAdRevenuePaidEvent(report.impression);
    // The service looks after its banners itself.
    if (report.format != AdFormat::Interstitial && report.format != AdFormat::Rewarded)
        return;

    // A successful load clears the count, so the next failure starts again at the shortest wait.
    // An ad that was closed or could not be displayed is used up and is replaced at once, without
    // touching the count.
    if (report.event == AdEvent::Loaded)
        _retryAttempt[report.format] = 0;
    else if (report.event == AdEvent::LoadFailed)
        StartRoutine(IERetry(report.format));
    else if (report.event == AdEvent::Hidden || report.event == AdEvent::DisplayFailed)
        Load(report.format);
}

void AdMaxClient::Load(AdFormat format)
{
    network.Load(format, Services().settings.AdUnit("mediation", NameOf(format)));
}

// The count goes up before the wait is worked out: failures in a row wait 2, 4, 8, 16, 32 and 64
// seconds, and 64 from then on. Each format has its own count, so failing interstitials don't slow
// down rewarded ads.
Routine AdMaxClient::IERetry(AdFormat format)
{
    int& attempt = _retryAttempt[format];
    attempt = std::min(attempt + 1, MostDoublings);
    co_await WaitSeconds(static_cast<float>(1 << attempt));
    Load(format);
}

void AdMaxClient::PlaceMediumRectangle()
{
    const auto [density, safeArea, isTablet] = network.Screen();
    // Dividing by the density turns the safe area's size into points, the unit of the rectangle's
    // width. A safe area 1080 wide at density 3 is 360 points, which puts the left edge at (360 -
    // 300) / 2 = 30 and so centres the rectangle.
    const Vec2 points = safeArea.Size() / density;
    const float lift = ((isTablet ? LiftOnTablet : LiftOnPhone) + FurtherLift) * density;
    const Vec2 corner((points.x - MediumRectangleWidth) / 2, safeArea.min.y + points.y - lift);
    Log::Debug("GetScreenDensity: {} x: {}, y:{}:{}", density, corner.x, corner.y, safeArea.min.y);
    network.PlaceMediumRectangle(corner);
}

void AdMaxClient::SetShown(AdFormat format, bool show)
{
    if (_isSetUp)
        show ? network.Show(format) : network.Hide(format);
}

// Each paid impression is reported twice, as an analytics event and to the attribution service.
// Both give the currency as USD.
void AdMaxClient::AdMaxOnAdRevenuePaidEvent(const Platform::AdImpression& impression)
{
    AnalyticsRevenueAdsSendEventRealtime(impression);

    const Platform::EventParameters extras{
        {"ad_platform", "appLovin"},
        {"ad_source", impression.networkName},
        {"ad_unit_name", impression.adUnitIdentifier},
        {"ad_format", impression.adFormat},
        {"placement", impression.placement},
        {"value", impression.revenuePrecision},
        {"currency", "USD"},
    };
    Services().attribution.LogAdRevenue({impression.networkName, "mediation", impression.revenue, "USD", extras});
}

void AdMaxClient::AnalyticsRevenueAdsSendEventRealtime(const Platform::AdImpression& impression)
{
    const Platform::EventParameters parameters{
        {"ad_platform", "applovin"},
        {"ad_source", impression.networkName},
        {"ad_unit_name", impression.adUnitIdentifier},
        {"currency", "USD"},
        {"value", impression.revenue},
        {"placement", impression.placement},
        {"country_code", impression.networkPlacement},
        {"ad_format", impression.adFormat},
    };
    FirebaseManager::Instance()->LogEvent("ad_impression", parameters);
}

}
