/*
 * Starts one ad network, requests its ads and replaces them once they are used up. Show notes the
 * format that is on screen, Load refuses that format meanwhile, and OnReport clears the note when
 * the ad closes or fails to display, then loads the next one. A failed load goes through
 * AdModIEReload instead, which waits before it asks again. The collapsible banner stays outside
 * this cycle: it is loaded when wanted, discarded when not, and its reports are only logged.
 */
#include "BaseGame/IaaIap/AdModClient.h"

#include "BaseGame/Common/NetworkPause.h"

namespace YmoGames::Mivora::inline BaseGame {

namespace {

using Platform::AdEvent;
using Platform::AdFormat;

constexpr float ReloadDelay = 10;

// What the log calls a format.
struct Wording {
    std::string_view loading;
    std::string_view subject;
    std::string_view failingSubject;
};

// The failing subject is kept apart because some formats start with a small letter in that
// message. Formats without a case of their own, such as the collapsible banner, get the banner
// wording.
Wording WordingOf(AdFormat format)
{
    switch (format) {
    case AdFormat::Interstitial: return {"Loading the interstitial ad...", "Interstitial ad", "interstitial ad"};
    case AdFormat::Rewarded: return {"Loading the rewarded ad.", "Rewarded ad", "Rewarded ad"};
    case AdFormat::AppOpen: return {"Loading the app open ad.", "App open ad", "app open ad"};
    default: return {"Loading banner ad...", "Banner view", "Banner view"};
    }
}

void LogReport(const Platform::AdReport& report)
{
    const auto [loading, subject, failingSubject] = WordingOf(report.format);
    const std::string_view loaded = report.format == AdFormat::CollapsibleBanner ? "loaded an ad" : "loaded";
    switch (report.event) {
    case AdEvent::Loaded: return Log::Debug("{} {} with response : {}", subject, loaded, report.detail);
    case AdEvent::LoadFailed:
        return Log::Warning("{} failed to load an ad with error : {}", failingSubject, report.detail);
    case AdEvent::RevenuePaid:
        return Log::Debug("{} paid {} {}.", subject, report.impression.revenue, report.impression.currency);
    case AdEvent::Impression: return Log::Debug("{} recorded an impression.", subject);
    case AdEvent::Clicked: return Log::Debug("{} was clicked.", subject);
    // Unfolding and folding a banner is logged in the same words as opening and closing a
    // full-screen ad.
    case AdEvent::Displayed:
    case AdEvent::Expanded: return Log::Debug("{} full screen content opened.", subject);
    case AdEvent::Hidden:
    case AdEvent::Collapsed: return Log::Debug("{} full screen content closed.", subject);
    case AdEvent::DisplayFailed:
        return Log::Warning("{} failed to open full screen content with error : {}", subject, report.detail);
    case AdEvent::ReceivedReward: return;
    }
}

}

void AdModClient::AdModInit(Action whenReady)
{
    network.onReport.Add(*this, [this](const Platform::AdReport& report) { OnReport(report); });
    // Initialisation may finish after this component is gone, so the lambda holds a Handle and
    // checks it before touching anything. In that case whenReady is not called either.
    network.Initialize([self = Handle(this), whenReady = std::move(whenReady)] {
        if (!self)
            return;
        Log::Debug("the mobile-ads service is initialised");
        // Set before whenReady runs, because CanShow and AdModShowCollapsibleBanner(true) depend
        // on it and the caller may use them straight away.
        self->_initAdMod = true;
        self->Load(AdFormat::Interstitial);
        self->Load(AdFormat::Rewarded);
        whenReady();
    });
}

void AdModClient::Load(AdFormat format)
{
    // A retry can come due while an ad of its format is showing. Dropping it loses nothing, since
    // the report that the ad has closed loads that format again.
    if (_onScreen == format)
        return;
    Log::Debug("{}", WordingOf(format).loading);
    network.Load(format, Services().settings.AdUnit("mobileAds",
                                                    format == AdFormat::CollapsibleBanner ? "Banner" : NameOf(format)));
}

void AdModClient::Show(AdFormat format)
{
    // Noted before the network is asked, so that a failure reported during the call clears the
    // note instead of being overwritten by it.
    _onScreen = format;
    network.Show(format);
}

// Showing means loading a fresh banner, with no call to Show, and does nothing before
// initialisation has finished. Hiding discards the banner whether or not the service is ready.
void AdModClient::AdModShowCollapsibleBanner(bool show)
{
    Log::Debug("AdModShowCollapsibleBanner: {}", show ? "True" : "False");
    if (!show)
        network.Discard(AdFormat::CollapsibleBanner);
    else if (_initAdMod)
        Load(AdFormat::CollapsibleBanner);
}

void AdModClient::OnReport(const Platform::AdReport& report)
{
    LogReport(report);
    // Returning here keeps banners out of the reload cycle: a failed banner load is not retried by
    // this class.
    if (report.format == AdFormat::CollapsibleBanner)
        return;

    if (report.event == AdEvent::LoadFailed) {
        StartRoutine(AdModIEReload(report.format));
    } else if (report.event == AdEvent::Hidden || report.event == AdEvent::DisplayFailed) {
        // Must come before Load, which would otherwise still see the format as on screen and
        // return without loading.
        _onScreen.reset();
        Load(report.format);
    }
}

// The two waits follow each other. If the network comes back 4 seconds after the failure, the load
// still waits for the full 10; if it is away for 60, the load follows once it is back.
Routine AdModClient::AdModIEReload(AdFormat format)
{
    co_await WaitSeconds(ReloadDelay);
    co_await WaitUntil([] { return !IsNetworkPaused(); });
    Load(format);
}

}
