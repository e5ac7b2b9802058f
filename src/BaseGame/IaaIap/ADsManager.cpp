/*
 * Shows full-screen ads from two networks, one at a time, and pays for rewarded ones. A Show
 * method asks Present to start the ad, sets its flag and starts a routine that waits for the flag
 * to clear; OnReport, fed by both networks, clears it. _onScreen holds the format under way and
 * blocks further requests until EndShowing resets it. The capping, counted down in OnFixedUpdate,
 * keeps interstitials apart and is set again after interstitials and paid rewards.
 */
#include "BaseGame/IaaIap/ADsManager.h"

#include "BaseGame/Firebase/FirebaseManager.h"
#include "BaseGame/GameManager.h"
#include "Cheat/CheatManager.h"
#include "Features/EventSpin/EventSpinManager.h"
#include "Features/Quest/QuestManager.h"
#include "Features/Shop/ShopManager.h"
#include "GameUI/ToastController.h"
#include "Gameplay/GameplayManager.h"

namespace YmoGames::Mivora::inline BaseGame {

namespace {

using Platform::AdEvent;
using Platform::AdFormat;

int32_t LevelHighest()
{
    return GameplayManager::Instance()->dataModel.levelHighest;
}

void Attribute(std::string_view event, AdsPos adsPos)
{
    FirebaseManager::Instance()->AppsFlyerTrackEvent(event, "placement", NameOf(adsPos));
}

void Analyse(std::string_view event, AdsPos adsPos)
{
    FirebaseManager::Instance()->LogEvent(
        event, {{"placement", NameOf(adsPos)}, {"level", GameplayManager::Instance()->GetLevelLogFirebaseEvent()}});
}

}

Routine ADsManager::Init()
{
    Log::Debug("ADsManager Init");
    // Both networks are heard before either is started, so no early report is lost. The captured
    // pointer tells OnReport which one is speaking.
    for (Platform::AdNetwork* network : {&_adMax.network, &_adMod.network})
        network->onReport.Add(
            *this, [this, network](const Platform::AdReport& report) { OnReport(report, network == &_adMax.network); });

    _adMax.network.Initialize({});
    Log::Debug("ADsManager Initializing");
    if (co_await WaitPatiently([this] { return _adMax.network.IsInitialized(); }))
        _adMax.AdMaxInit();
    else
        Log::Warning("going on without the ad-mediation service");

    _adMod.AdModInit([this] { LoadAppOpenAd(); });
    Log::Debug("ADsManager Initialized");
}

void ADsManager::ReloadRemoteConfig()
{
    FirebaseManager::Instance()->ReadRemoteNumbers(configModel.Remote());
    // The new aoaStartLevel may have switched app-open ads on, in which case none has been loaded
    // yet.
    LoadAppOpenAd();
}

void ADsManager::ShowInterstitial(AdsPos adsPos)
{
    // With the default start level of 8, a player whose highest level is 7 sees none and one at 8
    // may.
    const bool isExempt = LevelHighest() < configModel.interStartLevel || ShopManager::Instance()->dataModel.removeAd
                       || CheatManager::Instance()->dataModel.skipItAd;
    if (IsAdOnScreen() || isExempt)
        return;

    // Sent before the capping and readiness are checked, so it counts chances to show an ad, not
    // ads shown.
    Attribute("af_inters_logicgame", adsPos);
    // Present comes last because it starts the ad. The routine test covers the gap between an ad's
    // closing and the moment its routine sets the new capping.
    if (_interstitialCappingTime > 0 || _ieInvokeCallbackInterstitial.IsRunning() || !Present(AdFormat::Interstitial))
        return;

    _isInterstitialShowing = true;
    GameManager::Instance()->isBreakForIAPOrADs = true;
    Analyse("ads_inter_show", adsPos);
    Attribute("af_inters_successfullyloaded", adsPos);
    // The flag must be set by now, or the routine would end at once and set the capping too early.
    _ieInvokeCallbackInterstitial = StartRoutine(IEInvokeCallbackInterstitial(adsPos));
    ShopManager::Instance()->ADsInterShow();
}

void ADsManager::ShowAdOpenApp(AdsPos adsPos)
{
    if (!IsAdOnScreen() && HasReached(configModel.aoaStartLevel) && Present(AdFormat::AppOpen))
        Analyse("ads_aoa_show", adsPos);
}

void ADsManager::ShowRewarded(AdsPos adsPos, Action callback)
{
    if (IsAdOnScreen())
        return;
    // A reward that was earned is paid; one that is still awaited from an earlier ad is given up.
    PayEarnedReward();
    _ieInvokeCallbackRewarded.Stop();
    _rewardRequest.reset();

    // Skipping the ad still counts for the quests and gives the reward, but sends no events and
    // leaves the capping alone.
    if (CheatManager::Instance()->dataModel.skipRwAd) {
        QuestManager::Instance()->ChangeQuestCounter(QuestType::WatchAd, 1);
        EventSpinManager::Instance()->ChangeQuestCounter(QuestType::WatchAd, 1);
        if (callback)
            callback();
        return;
    }

    Attribute("af_rewarded_logicgame", adsPos);
    if (!Present(AdFormat::Rewarded))
        return ToastController::Instance()->Show(TextKey::UI_ADsIsNotReady);

    _isRewardedShowing = true;
    GameManager::Instance()->isBreakForIAPOrADs = true;
    Attribute("af_rewarded_successfullyloaded", adsPos);
    _rewardRequest = {adsPos, std::move(callback)};
    _ieInvokeCallbackRewarded = StartRoutine(IEInvokeCallbackRewarded());
}

void ADsManager::PayEarnedReward()
{
    // _isRewardedShowing stays set until the reward is reported, even if the ad has closed, so an
    // unearned request is not paid here.
    if (_isRewardedShowing || !_rewardRequest)
        return;

    // The request is taken out before anything runs, so it pays once even if the callback asks for
    // another ad or Settle got here before the waiting routine.
    const RewardRequest request = *std::exchange(_rewardRequest, std::nullopt);
    Analyse("ads_reward_complete", request.adsPos);
    Attribute("af_rewarded_displayed", request.adsPos);
    // A rewarded ad puts off the next interstitial too: at highest level 12 the default is 90
    // seconds, at 35 it is 30.
    SetCapping(configModel.CappingAt(LevelHighest()));
    QuestManager::Instance()->ChangeQuestCounter(QuestType::WatchAd, 1);
    EventSpinManager::Instance()->ChangeQuestCounter(QuestType::WatchAd, 1);
    ShopManager::Instance()->ADsRewardShow();
    if (request.callback)
        request.callback();
}

// Counts whole seconds: a capping of 30 reaches 0 after 30 seconds, which already allows an
// interstitial, and rests at -1 one second later. The tolerance absorbs the rounding of repeated
// subtraction.
void ADsManager::OnFixedUpdate()
{
    if (_interstitialCappingTime < 0)
        return;
    _interstitialCappingTimeCounter -= FrameClock::FixedStep;
    if (_interstitialCappingTimeCounter <= FrameClock::Tolerance)
        SetCapping(_interstitialCappingTime - 1);
}

// The mediation service has the first turn. Says whether either took the request.
bool ADsManager::Present(AdFormat format)
{
    const bool byMediation = _adMax.network.IsReady(format);
    if (!byMediation && !_adMod.CanShow(format))
        return false;

    // Set, like the time limit below, before the network is told to show, so that a report
    // arriving during that call is matched and can stop the timer.
    _onScreen = format;
    _ieExpectDisplay = StartRoutine(IEExpectDisplay(byMediation ? _adMax.network : _adMod.network, format));
    if (byMediation)
        _adMax.network.Show(format);
    else
        _adMod.Show(format);
    return true;
}

// An ad that never appears would hold up all others, and whoever waits for it.
Routine ADsManager::IEExpectDisplay(Platform::AdNetwork& network, AdFormat format)
{
    co_await WaitSeconds(GameServices::Patience);
    // Sent as if the network had reported it, so the usual path through OnReport frees the screen.
    network.onReport.Invoke({format, AdEvent::DisplayFailed, "it did not appear"});
}

void ADsManager::OnReport(const Platform::AdReport& report, bool isMediation)
{
    if (report.format == AdFormat::CollapsibleBanner)
        return OnBannerReport(report.event);
    // A reward may be reported after its ad has closed, and still pays.
    if (report.format == AdFormat::Rewarded && report.event == AdEvent::ReceivedReward)
        _isRewardedShowing = false;
    // Drops reports for a format that is not on screen, including those that arrive after
    // EndShowing has cleared it.
    if (report.format != _onScreen)
        return;

    if (report.event == AdEvent::Displayed) {
        _ieExpectDisplay.Stop();
        // An interstitial from mediation counts as over once displayed, so its capping starts
        // while it is still open; one from the other network counts until it is hidden.
        _isInterstitialShowing &= !isMediation;
    } else if (report.event == AdEvent::Hidden || report.event == AdEvent::DisplayFailed) {
        EndShowing(report.event == AdEvent::Hidden);
    }
}

// A rewarded ad that closes before its reward leaves its request waiting for a late report, until the next request
// gives it up.
void ADsManager::EndShowing(bool wasDisplayed)
{
    // An ad that never appeared must not set the capping or be tracked as displayed.
    if (!wasDisplayed)
        _ieInvokeCallbackInterstitial.Stop();
    // Otherwise the flag stays set for OnPause to use up. Here it is cleared, so the next return
    // from the background may show an app-open ad.
    if (!wasDisplayed || (_onScreen == AdFormat::Rewarded && _isRewardedShowing))
        GameManager::Instance()->isBreakForIAPOrADs = false;

    _ieExpectDisplay.Stop();
    _isInterstitialShowing = false;
    _onScreen.reset();
}

Routine ADsManager::IEInvokeCallbackInterstitial(AdsPos adsPos)
{
    while (_isInterstitialShowing)
        co_await WaitEndOfFrame();
    // With the defaults, highest level 35 gives 30, which interCappingReward raises to 120.
    SetCapping(std::max(configModel.CappingAt(LevelHighest()), configModel.interCappingReward));
    Attribute("af_inters_displayed", adsPos);
}

Routine ADsManager::IEInvokeCallbackRewarded()
{
    while (_isRewardedShowing)
        co_await WaitEndOfFrame();
    // Does nothing if the reward has already been paid from elsewhere, for instance by Settle.
    PayEarnedReward();
}

void ADsManager::LoadAppOpenAd()
{
    if (configModel.aoaStartLevel >= 0)
        _adMod.Load(AdFormat::AppOpen);
}

void ADsManager::SetCapping(int32_t seconds)
{
    _interstitialCappingTime = seconds;
    // Every new capping starts with a full second, whatever was left of the last one.
    _interstitialCappingTimeCounter = 1;
}

bool ADsManager::HasReached(int32_t startLevel)
{
    // The explicit test for a negative level is needed because levelHighest would otherwise pass
    // it. With a start level of 10, 9 fails and 10 passes.
    return !ShopManager::Instance()->dataModel.removeAd && startLevel >= 0 && LevelHighest() >= startLevel;
}

}
