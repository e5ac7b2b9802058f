#pragma once

#include "BaseGame/IaaIap/ADsCfModel.h"
#include "BaseGame/IaaIap/AdMaxClient.h"
#include "BaseGame/IaaIap/AdModClient.h"
#include "BaseGame/Models/GameEnums.h"

namespace YmoGames::Mivora::inline BaseGame {

// Decides whether an ad may show, picks the service that shows it, and tells the caller when a reward is earned. One
// full-screen ad shows at a time; a request meanwhile is ignored.
class ADsManager final : public Singleton<ADsManager> {
public:
    using Singleton::Singleton;

    ADsCfModel configModel;
    // The default banner is meant to show.
    bool bannerActive = false;
    // The end-of-level banners show.
    bool bannerCollapsibleActive = false;

    Routine Init();
    void ReloadRemoteConfig();

    void ShowInterstitial(AdsPos adsPos);
    void ShowAdOpenApp(AdsPos adsPos);

    // The callback runs once the reward is earned, whatever has become of the caller: it must carry what it pays.
    void ShowRewarded(AdsPos adsPos, Action callback);

    // Runs the callback now if its reward has been earned, instead of at the end of the frame.
    void PayEarnedReward();

    // From the request to the closing of the ad.
    bool IsAdOnScreen() const { return _onScreen.has_value(); }
    bool IsAdOpenAppShowing() const { return _onScreen == Platform::AdFormat::AppOpen; }

    void UpdateBannerStatus();
    // Returns whether the end-of-level banners show afterwards.
    bool ShowCollapBannerEndGame(bool show);

private:
    struct RewardRequest {
        AdsPos adsPos;
        Action callback;
    };

    void OnFixedUpdate() override;

    bool Present(Platform::AdFormat format);
    Routine IEExpectDisplay(Platform::AdNetwork& network, Platform::AdFormat format);
    void OnReport(const Platform::AdReport& report, bool isMediation);
    void OnBannerReport(Platform::AdEvent event);
    void EndShowing(bool wasDisplayed);

    Routine IEInvokeCallbackInterstitial(AdsPos adsPos);
    Routine IEInvokeCallbackRewarded();
    void LoadAppOpenAd();
    void SetCapping(int32_t seconds);
    static bool HasReached(int32_t startLevel);

    AdMaxClient& _adMax = GetObject().Add<AdMaxClient>();
    AdModClient& _adMod = GetObject().Add<AdModClient>();

    std::optional<Platform::AdFormat> _onScreen;
    RoutineHandle _ieExpectDisplay;

    // Seconds until an interstitial may show again, and what is left of the current one of them.
    int32_t _interstitialCappingTime = 0;
    float _interstitialCappingTimeCounter = 1;
    bool _isInterstitialShowing = false;
    RoutineHandle _ieInvokeCallbackInterstitial;

    // Set until the reward is reported.
    bool _isRewardedShowing = false;
    std::optional<RewardRequest> _rewardRequest;
    RoutineHandle _ieInvokeCallbackRewarded;
};

}
