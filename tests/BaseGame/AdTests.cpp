/*
 * Plays rewarded, interstitial, app-open and banner ads through a running game and checks
 * payments, analytics events and what is on the screen. Requests go to the ads manager, the driver
 * passes game time and taps the close button, and the test then reads the outcome. Outages set in
 * the fixture make loading or showing fail, and some tests invoke a service's report directly to
 * send what it would say. Many waits are chosen to fall just before or just after a limit, so
 * changing one can shift the later steps of the same test.
 */
#include "BaseGame/IaaIap/ADsManager.h"
#include "Cheat/CheatManager.h"
#include "Features/EventSpin/EventSpinManager.h"
#include "Features/Shop/ShopManager.h"
#include "GameUI/PopupController.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

using Kind = Platform::Outage::Kind;

class AdTest : public GameFixture {
protected:
    void StartAt(int levelHighest)
    {
        Start();
        // Events report the level after this one: StartAt(25) leads to "level":"26".
        Progress().SavePassLevel(levelHighest);
    }

    static ADsManager& Ads() { return *ADsManager::Instance(); }

    void AskForReward()
    {
        Ads().ShowRewarded(AdsPos::buy_heart, [this] { ++payments; });
        Wait(0.1);
    }

    void WatchAndClose()
    {
        // The ad counts as watched somewhere between 2.6 and 3.2 s after the request: tests that
        // tap after 0.1 + 2.5 s earn nothing, while this wait brings the tap to 0.1 + 3.1 s.
        Wait(3.1);
        driver->Tap("btnCloseAd");
        Wait(0.1);
    }

    // Closes the ad again if one came up, so a later request finds the screen free. The call takes
    // 0.1 s of game time when refused and 3.3 s when shown, which counts in the capping sums
    // below.
    bool InterstitialShows()
    {
        Ads().ShowInterstitial(AdsPos::win_level);
        Wait(0.1);
        const bool shows = IsShown("HouseAdFullScreen");
        if (shows)
            WatchAndClose();
        return shows;
    }

    // Belongs to the fixture, so it keeps counting when a test starts the game again.
    int payments = 0;
};

}

TEST_F(AdTest, ARewardedAdPaysOnceAndOnlyWhenWatchedToItsEnd)
{
    StartAt(25);
    AskForReward();
    Wait(2.5);
    driver->Tap("btnCloseAd");
    Wait(5);
    EXPECT_EQ(payments, 0);
    EXPECT_FALSE(Manager().isBreakForIAPOrADs);

    // The second request comes while the first one's ad is up and must not add a payment.
    AskForReward();
    AskForReward();
    EXPECT_TRUE(PopupController::Instance()->HasPopupActive());
    WatchAndClose();
    Wait(5);
    EXPECT_EQ(payments, 1);
    EXPECT_FALSE(IsShown("HouseAdFullScreen"));
    EXPECT_THAT(Events("ads_reward_complete"), ElementsAre(R"({"placement":"buy_heart","level":"26"})"));
    EXPECT_EQ(UserProperty("rewardads"), "1");

    // Counted from the close, the first try comes after 0.1 + 5 + 52 = 57.1 s and the second after
    // 57.1 + 0.1 + 3.5 = 60.7 s, one on each side of the 60 s. Counted from the opening, the first
    // would already be past it.
    Wait(52);
    EXPECT_FALSE(InterstitialShows());
    Wait(3.5);
    EXPECT_TRUE(InterstitialShows()) << "a reward caps by the level's 60 s alone";
}

// A service may report the reward after its ad has closed. The request waits for it without holding up the game,
// pays once when it comes, and is given up by the next request when it never does.
TEST_F(AdTest, ARewardReportedAfterTheCloseStillPaysOnce)
{
    const auto reportReward = [this] {
        // Goes straight to the service's listeners, so the reward arrives with no ad on the
        // screen.
        Services().adMediation.onReport.Invoke({Platform::AdFormat::Rewarded, Platform::AdEvent::ReceivedReward});
        Wait(0.1);
    };
    const auto closeEarly = [this] {
        Wait(2.5);
        driver->Tap("btnCloseAd");
        Wait(5);
    };
    StartAt(25);
    std::vector<int32_t> rewardsShownAtQuestCount;
    const Tracked listener;
    EventSpinManager::Instance()->AddCallbackQuest(
        listener, [&] { rewardsShownAtQuestCount.push_back(ShopManager::Instance()->dataModel.numbRewardShow); });

    AskForReward();
    closeEarly();
    EXPECT_EQ(payments, 0);
    EXPECT_FALSE(PopupController::Instance()->HasPopupActive());
    // Leaves only the calls that the late reports cause. Two reports must give one entry, and its
    // value 0 shows that the shop's count had not yet risen.
    rewardsShownAtQuestCount.clear();
    reportReward();
    reportReward();
    EXPECT_EQ(payments, 1);
    EXPECT_THAT(rewardsShownAtQuestCount, ElementsAre(0)) << "the quests count the ad before the shop does";
    EXPECT_EQ(ShopManager::Instance()->dataModel.numbRewardShow, 1);

    AskForReward();
    closeEarly();
    int later = 0;
    // This request replaces the one still waiting for its reward, so the report sent at the end
    // finds neither left to pay.
    Ads().ShowRewarded(AdsPos::roulette, [&later] { ++later; });
    Wait(3.5);
    driver->Tap("btnCloseAd");
    Wait(1);
    reportReward();
    EXPECT_EQ(payments, 1) << "a request given up never pays";
    EXPECT_EQ(later, 1);
    EXPECT_EQ(Events("ads_reward_complete").size(), 2u);
}

TEST_F(AdTest, TheSecondServiceStandsInAndWithNeitherThePlayerIsTold)
{
    // Set before the start, so that the first loads already meet the outage.
    outages["mediation.load"] = {};
    StartAt(0);
    AskForReward();
    WatchAndClose();
    EXPECT_EQ(payments, 1);

    outages["mobileAds.load"] = {};
    StartAt(0);
    AskForReward();
    EXPECT_THAT(TextOf("txtMsg"), HasSubstr("No ad is ready"));

    outages.erase("mobileAds.load");
    // Gives the second service time to load again. The mediation is still out, so the ad that
    // follows comes from the second service.
    Wait(10);
    AskForReward();
    WatchAndClose();
    EXPECT_EQ(payments, 2);

    CheatManager::Instance()->SaveSkipRwAd(true);
    Ads().ShowRewarded(AdsPos::roulette, [this] { ++payments; });
    // Checked without a wait: with the cheat on, the payment is made inside the call itself.
    EXPECT_EQ(payments, 3);
}

TEST_F(AdTest, FailedLoadsAreRetriedEverMoreSlowly)
{
    outages["mediation.load/Rewarded"] = {};
    Start();
    const auto failures = [this] { return std::ranges::count(log, "AdMaxRewardedOnAdLoadFailedEvent"); };
    int expected = 1;
    // Each pass checks that nothing happens a second too early and that one more failure follows
    // on time. The failures fall at 0, 2, 6, 14, 30, 62, 126 and 190 s, the delay doubling until
    // it stays at 64 s.
    for (const int seconds : {2, 4, 8, 16, 32, 64, 64}) {
        Wait(seconds - 1);
        EXPECT_EQ(failures(), expected);
        Wait(1);
        EXPECT_EQ(failures(), ++expected);
    }
}

TEST_F(AdTest, InterstitialsKeepToTheirGatesAndTheirCapping)
{
    StartAt(7);
    EXPECT_FALSE(InterstitialShows());
    EXPECT_THAT(Events("af_inters_logicgame"), IsEmpty());

    Progress().SavePassLevel(40);
    EXPECT_TRUE(InterstitialShows());
    // Counted from the first ad's request, the refused try comes after 0.1 + 3.1 + 0.1 + 115 =
    // 118.3 s and the accepted one after 118.3 + 0.1 + 2 = 120.4 s.
    Wait(115);
    EXPECT_FALSE(InterstitialShows());
    Wait(2);
    EXPECT_TRUE(InterstitialShows());
    // Of the three tries since level 40 the capped one counts here too, but not among the
    // displayed ads. The try at level 7 stopped at a gate before this event.
    EXPECT_EQ(Events("af_inters_logicgame").size(), 3u);
    EXPECT_EQ(Events("af_inters_displayed").size(), 2u);
    EXPECT_EQ(ShopManager::Instance()->dataModel.numbInterShow, 2);

    // Lets the capping run out first, so that the refusal can only come from the removed ads.
    Wait(121);
    ShopManager::Instance()->UnlockRemoveADs();
    EXPECT_FALSE(InterstitialShows());
}

TEST_F(AdTest, AnAdThatFailsToShowOrNeverAppearsEndsItsRequest)
{
    for (const Kind kind : {Kind::Fails, Kind::NeverAnswers}) {
        StartAt(40);
        // Both services fail alike, so the second cannot stand in for the first.
        outages = {{"mediation.show", {kind}}, {"mobileAds.show", {kind}}};
        const std::function<void()> requests[] = {[&] { AskForReward(); },
                                                  [] { Ads().ShowInterstitial(AdsPos::lose_level); },
                                                  [] { Ads().ShowAdOpenApp(AdsPos::app_open); }};
        for (const auto& request : requests) {
            request();
            // Even a service that never answers must have released the game by now; otherwise the
            // break flag would stay up.
            Wait(5.2);
            EXPECT_FALSE(Ads().IsAdOnScreen());
            EXPECT_FALSE(Manager().isBreakForIAPOrADs);
        }

        outages.clear();
        // The failed interstitial was asked for only some ten seconds earlier, so an ad that never
        // appeared must not start the capping.
        EXPECT_TRUE(InterstitialShows());
        EXPECT_EQ(payments, 0);
    }
}

TEST_F(AdTest, ComingBackShowsAnAdUnlessItIsFromOneOfOurs)
{
    const auto comeBack = [this] {
        driver->SetBackground(true);
        driver->SetBackground(false);
        Wait(0.1);
        return Ads().IsAdOpenAppShowing();
    };
    StartAt(9);
    EXPECT_FALSE(comeBack());

    Progress().SavePassLevel(10);
    EXPECT_TRUE(InterstitialShows());
    // The first return after one of the game's own ads is let through without another; the next
    // one counts as a real return.
    EXPECT_FALSE(comeBack());
    EXPECT_TRUE(comeBack());

    // The open ad is still up here. Neither the reload nor another return may start a second one,
    // hence the single event below.
    Ads().ReloadRemoteConfig();
    comeBack();
    WatchAndClose();
    EXPECT_FALSE(Ads().IsAdOpenAppShowing());
    EXPECT_THAT(Events("ads_aoa_show"), ElementsAre(R"({"placement":"app_pause","level":"11"})"));
}

TEST_F(AdTest, BannersTakeTurnsAndAllGoWithTheAds)
{
    const auto banners = [this] {
        Wait(0.1);
        // One digit each for banner, rectangle and collapsible banner: "011" means that the last
        // two show and the plain banner has given way.
        return fmt::format("{:d}{:d}{:d}", IsShown("HouseAdBanner"), IsShown("HouseAdMediumRectangle"),
                           IsShown("HouseAdCollapsibleBanner"));
    };
    StartAt(9);
    EXPECT_FALSE(Ads().ShowCollapBannerEndGame(true));
    EXPECT_EQ(banners(), "100");

    Progress().SavePassLevel(10);
    EXPECT_TRUE(Ads().ShowCollapBannerEndGame(true));
    EXPECT_EQ(banners(), "011");
    driver->Tap("btnFoldOut");
    EXPECT_EQ(banners(), "001");

    // No frame passes between these calls, so the load begun by the middle one is called off
    // before it can finish.
    Ads().ShowCollapBannerEndGame(false);
    Ads().ShowCollapBannerEndGame(true);
    Ads().ShowCollapBannerEndGame(false);
    EXPECT_EQ(banners(), "100") << "a load that was called off must not appear";

    Ads().ShowCollapBannerEndGame(true);
    Wait(0.1);
    Manager().ClaimItem({{ItemType::RemoveAds}}, CurrencyUsePos::in_app_purchase);
    EXPECT_EQ(banners(), "000");
    EXPECT_THAT(Popups(), ElementsAre("PopupUnlockRemoveADsCtrl"));
}

TEST_F(AdTest, RevenueOfTheMediationServiceReachesAnalytics)
{
    Start();
    const Platform::AdReport paid{Platform::AdFormat::Banner,
                                  Platform::AdEvent::RevenuePaid,
                                  "",
                                  {"BANNER", "unit", "network", "NO", "home", 0.25, "exact"}};
    Services().adMediation.onReport.Invoke(paid);
    // The same report from the second service must add no event: exactly one is expected below.
    Services().mobileAds.onReport.Invoke(paid);

    EXPECT_THAT(Events("ad_impression"),
                ElementsAre(R"({"ad_platform":"applovin","ad_source":"network","ad_unit_name":"unit","currency":"USD",)"
                            R"("value":0.25,"placement":"home","country_code":"NO","ad_format":"BANNER"})"));
    EXPECT_THAT(ReadFile("services/events.jsonl"), HasSubstr(R"("adRevenue":0.25)"));
}

}
