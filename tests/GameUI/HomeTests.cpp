/*
 * Starts the game from written records, taps its buttons by name and checks which tabs, captions,
 * offers and ads the home screen then shows. Most tests begin with StartAt, which writes the
 * progress record, starts the game, closes an app-open ad if one is up and lets the screen settle.
 * Tests that need another beginning write their own records, window size or outages, and do so
 * before the start that should see them. Slides and ads take time, so many checks depend on the
 * exact sum of the waits before them.
 */
#include "BaseGame/IaaIap/ADsManager.h"
#include "Drive/BoardView.h"
#include "Drive/Survey.h"
#include "Features/Shop/ShopManager.h"
#include "Features/Skins/CinemaItemBuildCtrl.h"
#include "Features/Skins/SkinManager.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/GameUISplashCtrl.h"
#include "GameUI/HomeUI/GameUIHomeCtrl.h"
#include "GameUI/HomeUI/GameUITabMapCtrl.h"
#include "Support/GameFixture.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Tests {

namespace {

using Kind = Platform::Outage::Kind;

class HomeTest : public GameFixture {
protected:
    // A player past the intro, who lands on the home screen.
    void StartAt(int levelHighest)
    {
        // Doubled braces are literal braces to fmt, and {0} fills both fields, so 10 gives
        // {"levelSelected":10,"levelHighest":10}. The record must be written before Start for the
        // game to begin from it.
        WriteRecord("GameplayDbModel", fmt::format(R"({{"levelSelected":{0},"levelHighest":{0}}})", levelHighest));
        Start();
        Wait(1);
        // Whether the ad appears depends on the state of the player, for instance on ads having
        // been bought away, so it is closed only if it is up.
        if (ADsManager::Instance()->IsAdOpenAppShowing())
            CloseAd();
        Wait(0.6);
    }

    // Call this with the app-open ad on screen. It takes 3.2 seconds in all, which tests that
    // count time must allow for.
    void CloseAd()
    {
        Wait(3.1);
        driver->Tap("btnCloseAd");
        Wait(0.1);
    }

    // Home and Tab dereference what they get without a check, so the game must be running and the
    // named object must exist below the home screen.
    static GameUIHomeCtrl& Home() { return *GameUIHomeCtrl::Instance(); }
    static Object& Tab(std::string_view name) { return *Home().GetObject().Find(name); }

    // Where the tab stands, and whether it is shown.
    static std::pair<float, bool> Place(std::string_view name)
    {
        // The pair lets one comparison cover both parts: (0, true) is the tab at rest in the
        // middle, (width, false) one that has left to the right and been hidden.
        return {Tab(name).position.x, Tab(name).IsActiveSelf()};
    }
};

}

// Shop enters from the left and pushes the map out to +width. Skin enters from the right and
// pushes the shop to -width. The map then comes back from the left and pushes skin to +width.
TEST_F(HomeTest, TabsSlideInFromTheirSidesAndIgnoreEveryPressMeanwhile)
{
    StartAt(10);
    EXPECT_TRUE(Home().IsActive());
    const float width = Home().GetObject().Find("objTab")->Get<Widget>()->Size().x;

    driver->Tap("btnTabShop");
    Wait(0.1);
    EXPECT_LT(Place("tabShop").first, 0);
    // This tap falls 0.1 seconds into the slide of the shop. It must be dropped and not queued:
    // 0.3 seconds later the shop is at rest and the skin tab is still hidden.
    driver->Tap("btnTabSkin");
    Wait(0.3);
    // The comparison is exact, so a slide has to finish on 0 itself and not merely close to it.
    EXPECT_EQ(Place("tabShop"), std::pair(0.f, true));
    EXPECT_EQ(Place("tabMap"), std::pair(width, false));
    EXPECT_FALSE(Tab("tabSkin").IsActiveSelf());
    // The marker of the menu bar has to end under the pressed button; world positions are compared
    // because the two objects need not share a parent.
    EXPECT_FLOAT_EQ(Tab("btnMenuActive").WorldPosition().x, Tab("btnTabShop").WorldPosition().x);

    driver->Tap("btnTabSkin");
    Wait(0.1);
    EXPECT_GT(Place("tabSkin").first, 0);
    Wait(0.2);
    EXPECT_EQ(Place("tabSkin"), std::pair(0.f, true));
    EXPECT_EQ(Place("tabShop"), std::pair(-width, false));

    driver->Tap("btnTabMap");
    Wait(0.3);
    EXPECT_EQ(Place("tabMap"), std::pair(0.f, true));
    EXPECT_EQ(Place("tabSkin"), std::pair(width, false));
    EXPECT_THAT(audio.played, Contains("PopupClose"));
}

TEST_F(HomeTest, ShowingTheHomeScreenEndsASlideAndCentresTheMapTab)
{
    StartAt(10);
    driver->Tap("btnTabShop");
    Wait(0.1);
    // Hiding and showing the screen in the middle of a slide has to end the slide at once, before
    // any time passes.
    Home().SetActive(false);
    Home().SetActive(true);
    EXPECT_FALSE(Home().IsSliding());
    // Longer than a whole slide, so a leftover of the interrupted one would have moved the map tab
    // or shown the shop by now.
    Wait(0.5);
    EXPECT_EQ(Place("tabMap"), std::pair(0.f, true));
    EXPECT_FALSE(Tab("tabShop").IsActiveSelf());
    EXPECT_TRUE(IsShown("btnLevelNormal"));

    driver->Tap("btnTabShop");
    Wait(0.3);
    EXPECT_EQ(Place("tabShop"), std::pair(0.f, true));
    // The same again from a shop tab at rest: showing the screen returns to the map even when
    // there is no slide to end.
    Home().SetActive(false);
    Home().SetActive(true);
    EXPECT_EQ(Place("tabMap"), std::pair(0.f, true));
    EXPECT_FALSE(Tab("tabShop").IsActiveSelf());
}

TEST_F(HomeTest, PlayLeadsIntoTheLevelAndTheWayBackLandsOnTheMapTab)
{
    StartAt(4);
    TutorialManager::Instance()->configModel.levelUnlockWinStreak = 20;
    driver->Tap("btnTabShop");
    Wait(0.1);
    // The level starts while the shop is still sliding in, so the way back has to clear up a slide
    // that was cut short.
    GameUIGameplayCtrl::Instance()->PlayCampaign();
    EXPECT_TRUE(GameUIGameplayCtrl::Instance()->IsActive());
    EXPECT_FALSE(Home().IsActive());
    Wait(0.1);
    EXPECT_EQ(ReadRecord("GameplayDbModel")["isPlayLevel"], Json(true));
    // With 4 as the highest level passed, the level played is 5. ElementsAre also demands that the
    // event was sent exactly once.
    EXPECT_THAT(Events("level_start"), ElementsAre(HasSubstr(R"("level":"5")")));

    GameUIGameplayCtrl::Instance()->BackHome();
    EXPECT_TRUE(Home().IsActive());
    EXPECT_EQ(Place("tabMap"), std::pair(0.f, true));
    EXPECT_FALSE(Tab("tabShop").IsActiveSelf());

    driver->Tap("btnLevelNormal");
    EXPECT_TRUE(GameUIGameplayCtrl::Instance()->IsActive());
}

TEST_F(HomeTest, TheSkinTabAndTheCinemaBuildStayLockedUntilTheirLevel)
{
    StartAt(5);
    // The unlock level is set here so that the expected messages do not hang on the configured
    // value. It is changed after the start, so progress is saved once more, at the same 5, before
    // the locked tab is tried.
    TutorialManager::Instance()->configModel.levelUnlockBuildSkin = 8;
    Progress().SavePassLevel(5);
    driver->Tap("btnTabSkin");
    Wait(0.3);
    EXPECT_EQ(TextOf("txtMsg"), "Unlock at Level 8");
    EXPECT_TRUE(Tab("tabMap").IsActiveSelf());
    EXPECT_FALSE(Tab("tabSkin").IsActiveSelf());

    EXPECT_FALSE(IsShown("notifySkin"));
    Wait(2);
    driver->Tap("cinemaIcon");
    Wait(0.2);
    // The cinema under construction is shown, but cannot be built before its level.
    EXPECT_EQ(TextOf("txtMsg"), "Building unlocks at level 8");
    EXPECT_EQ(TextOf("txtCinemaName"), "Starlight Drive-In");

    // A new player's first cinema is news as soon as the tab opens, and stays so until it is looked at.
    Progress().SavePassLevel(7);
    // Passing 7 makes 8 the next level, which is enough for something that unlocks at level 8.
    EXPECT_FALSE(IsShown("lockSkin"));
    EXPECT_TRUE(IsShown("notifySkin"));
    // Clearing the notice for the cinema hides the mark. Unlocking a human skin then brings it
    // back, so the one mark serves both kinds of news.
    SkinManager::Instance()->ResetNotifyNewSkinCinema();
    EXPECT_FALSE(IsShown("notifySkin"));
    SkinManager::Instance()->UnlockSkinHuman(0, true);
    EXPECT_TRUE(IsShown("notifySkin"));
    driver->Tap("btnTabSkin");
    Wait(0.3);
    EXPECT_EQ(Place("tabSkin"), std::pair(0.f, true));
}

TEST_F(HomeTest, TheGoldButtonScrollsTheShopToItsGoldPacks)
{
    StartAt(10);
    driver->Tap("btnAddGold");
    Wait(0.3);
    EXPECT_EQ(Place("tabShop"), std::pair(0.f, true));
    // The packs come first; the list stands where the gold packs begin, well below its top.
    EXPECT_LT(Tab("tabShopView").Find("content")->position.y, -1000);
}

TEST_F(HomeTest, LockedFeaturesSayWhenTheyOpenAndOpenOnTheirLevel)
{
    // With 8 passed the next level is 9, one short of the level 10 that the race needs. Passing 9
    // opens it.
    StartAt(8);
    EXPECT_TRUE(IsShown("btnLevelRace"));
    const Object& race = Tab("btnLevelRace");
    EXPECT_TRUE(race.Find("lock")->IsActiveSelf());
    EXPECT_EQ(race.Find("txtLabel")->Get<Text>()->GetText(), "Level 10");
    driver->Tap("btnLevelRace");
    Wait(0.2);
    EXPECT_EQ(TextOf("txtMsg"), "Unlocks at level 10");

    // Reached inside a level, where the tab is hidden, and shown when the home screen returns.
    Home().SetActive(false);
    Progress().SavePassLevel(9);
    // Nothing is refreshed while the home screen is hidden: the lock still shows although the
    // level has been reached, and goes only when the screen returns.
    EXPECT_TRUE(race.Find("lock")->IsActiveSelf());
    Home().SetActive(true);
    EXPECT_FALSE(race.Find("lock")->IsActiveSelf());
    EXPECT_EQ(race.Find("txtLabel")->Get<Text>()->GetText(), "Race");

    EXPECT_EQ(Tab("btnDailyQuest").Find("txtLabel")->Get<Text>()->GetText(), "Quests");
    EXPECT_FALSE(Tab("iconEventSpin").IsActiveSelf());
}

TEST_F(HomeTest, AnOpenLeaguesTimerIsNotOverwrittenByItsLockedCaption)
{
    // With 29 passed the next level is 30, so the league is already open and its label holds a
    // time.
    StartAt(29);
    Text& label = *Tab("btnRanking").Find("txtLabel")->Get<Text>();
    EXPECT_EQ(label.GetText(), "4d11h");
    // A marker text stands in for the running timer. If saving progress rewrote the caption of an
    // open league, the marker would be lost.
    label.SetText("2d04h");
    Progress().SavePassLevel(30);
    EXPECT_EQ(label.GetText(), "2d04h");

    // Progress set back to 10 locks the league again, and now the caption does have to replace the
    // marker.
    Progress().SavePassLevel(10);
    EXPECT_EQ(label.GetText(), "Level 30");
}

TEST_F(HomeTest, RemovedAdsGiveTheirOfferToTheSuperPackAndTheBannerItsRoom)
{
    StartAt(10);
    EXPECT_TRUE(IsShown("iconRemoveADsPack"));
    EXPECT_FALSE(IsShown("iconSuperPack"));
    EXPECT_TRUE(IsShown("bannerView"));
    // Measured while the banner is up, since the tab area has to grow once the banner is gone.
    const float withBanner = Tab("objTab").Get<Widget>()->Size().y;

    ShopManager::Instance()->UnlockRemoveADs();
    Wait(0.1);
    EXPECT_FALSE(IsShown("iconRemoveADsPack"));
    EXPECT_TRUE(IsShown("iconSuperPack"));
    EXPECT_FALSE(IsShown("bannerView"));
    EXPECT_GT(Tab("objTab").Get<Widget>()->Size().y, withBanner);
}

// What changed while another tab was shown is there when the menu bar brings the map tab back.
TEST_F(HomeTest, TheMapTabCatchesUpWithWhatChangedOnAnotherTab)
{
    StartAt(8);
    const Object& race = Tab("btnLevelRace");
    // Without a lock at the beginning, the unlocked state checked at the end would prove nothing.
    ASSERT_TRUE(race.Find("lock")->IsActiveSelf());
    // The first round buys the ads away from the shop tab, the second passes levels 9 and 10 from
    // the skin tab. Both changes happen while the map is hidden, and their results are checked
    // after the loop.
    for (const std::string_view other : {"btnTabShop", "btnTabSkin"}) {
        SCOPED_TRACE(other);
        driver->Tap(other);
        Wait(0.3);
        ASSERT_FALSE(Tab("tabMap").IsActiveSelf());
        if (other == "btnTabShop") {
            ShopManager::Instance()->UnlockRemoveADs();
        } else {
            Progress().SavePassLevel(9);
            Progress().SavePassLevel(10);
        }
        driver->Tap("btnTabMap");
        Wait(0.3);
        EXPECT_EQ(Place("tabMap"), std::pair(0.f, true));
    }
    EXPECT_FALSE(IsShown("iconRemoveADsPack"));
    EXPECT_TRUE(IsShown("iconSuperPack"));
    EXPECT_FALSE(race.Find("lock")->IsActiveSelf());
    EXPECT_EQ(race.Find("txtLabel")->Get<Text>()->GetText(), "Race");
}

// The arrows slide the shown cinema out to one side while the next one comes in from the other, and leave only the
// new one once both have arrived.
TEST_F(HomeTest, TheCinemaArrowsSlideOneCinemaOutAsTheOtherComesIn)
{
    StartAt(10);
    GameUITabMapCtrl& map = *GameUITabMapCtrl::Instance();
    // The parent of the shown cinema also holds the second one during a slide, so its living
    // children are all the cinemas on view.
    const Object& area = *map.CurCinemaBuild()->GetObject().Parent();
    // Lists the cinemas in child order as index and x position. During a slide the leaving one
    // comes first and the arriving one second, an order the checks below rely on.
    const auto views = [&] {
        std::vector<std::pair<int32_t, float>> placed;
        for (const Object* view : area.LivingChildren())
            placed.emplace_back(view->Get<CinemaItemBuildCtrl>()->skinIndex, view->position.x);
        return placed;
    };
    ASSERT_EQ(views(), (std::vector{std::pair(1, 0.f)}));

    // The side that the shown cinema leaves for: left for the next one, right for the one before.
    for (const auto& [arrow, shown, leaveFor] : {std::tuple("btnNextCinema", 2, -1.f), {"btnPrevCinema", 1, 1.f}}) {
        SCOPED_TRACE(arrow);
        driver->Tap(arrow);
        Wait(0.2);
        const auto sliding = views();
        ASSERT_EQ(sliding.size(), 2);
        EXPECT_EQ(map.CurCinemaBuild()->skinIndex, shown);
        EXPECT_GT(sliding[0].second * leaveFor, 0) << "leaving";
        EXPECT_LT(sliding[1].second * leaveFor, 0) << "arriving";
        EXPECT_EQ(sliding[1].first, shown);
        Wait(0.4);
        // 0.6 seconds after the tap only the new cinema may be left, exactly in the middle.
        EXPECT_EQ(views(), (std::vector{std::pair(shown, 0.f)}));
    }
}

// Three starts in a row: the ad appears and is closed, the ad never answers, and the ads have been
// bought away. The home screen has to come up after each of them, but not while the ad is still
// pending.
TEST_F(HomeTest, TheHomeScreenFollowsTheBarAndTheAppOpenAdWhetherOrNotItAppears)
{
    WriteRecord("GameplayDbModel", R"({"levelSelected":12,"levelHighest":12})");
    // Launch, unlike Start, leaves the splash screen to be watched while it works, so the test can
    // see that home stays hidden and then wait for HasStarted itself.
    Launch();
    Wait(0.9);
    EXPECT_FALSE(Home().IsActive());
    while (!Manager().HasStarted())
        Wait(0.1);
    Wait(0.2);
    EXPECT_TRUE(ADsManager::Instance()->IsAdOpenAppShowing());
    EXPECT_FALSE(Home().IsActive());
    CloseAd();
    EXPECT_TRUE(Home().IsActive());
    Wait(0.6);
    EXPECT_FALSE(GameUISplashCtrl::Instance()->IsActive());
    EXPECT_THAT(Events("ads_aoa_show"), ElementsAre(R"({"placement":"app_open","level":"13"})"));

    // Neither ad service ever answers a show call, so the game counts as showing an ad that nobody
    // can close. Home has to appear by itself within the next 5.2 seconds.
    outages = {{"mobileAds.show", {Kind::NeverAnswers}}, {"mediation.show", {Kind::NeverAnswers}}};
    Start();
    Wait(1);
    EXPECT_TRUE(ADsManager::Instance()->IsAdOpenAppShowing());
    EXPECT_FALSE(Home().IsActive());
    Wait(5.2);
    EXPECT_TRUE(Home().IsActive());

    // The outages go first, so that the missing ad in the third start can only come from the
    // purchase.
    outages.clear();
    ShopManager::Instance()->UnlockRemoveADs();
    Start();
    Wait(1);
    EXPECT_FALSE(ADsManager::Instance()->IsAdOnScreen());
    EXPECT_TRUE(Home().IsActive());
}

TEST_F(HomeTest, AnIntroPlayerPlaysOnAtOnceAndOneWithoutAHeartLandsOnTheHomeScreen)
{
    // Writes progress and hearts, starts the game anew and returns whether the level screen and
    // the home screen are active, in that order. The recovery time is set to the current time of
    // the test settings.
    const auto startAt = [this](int levelHighest, int heart) {
        WriteRecord("GameplayDbModel", fmt::format(R"({{"levelSelected":{0},"levelHighest":{0}}})", levelHighest));
        WriteRecord("CurrencyDbModel", fmt::format(R"({{"heart":{},"heartRecoveryTime":{}}})", heart, settings.now));
        Start();
        Wait(1.5);
        return std::pair(GameUIGameplayCtrl::Instance()->IsActive(), Home().IsActive());
    };
    // With hearts, 3 is the last value that goes straight into a level and 4 the first that lands
    // on home. The last case is still in the intro at 1, but has no heart and so lands on home
    // too.
    EXPECT_EQ(startAt(0, 5), std::pair(true, false));
    EXPECT_EQ(startAt(3, 5), std::pair(true, false));
    EXPECT_EQ(startAt(4, 5), std::pair(false, true));
    EXPECT_EQ(startAt(1, 0), std::pair(false, true));
    EXPECT_FALSE(GameUISplashCtrl::Instance()->IsActive());
}

TEST_F(HomeTest, AFirstStartPlaysTheIntroLevelsOneAfterAnotherAndThenLandsOnTheHomeScreen)
{
    Start();
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        Wait(1.5);
        // Home must not flash up between intro levels: each claim leads straight into the next
        // level.
        EXPECT_FALSE(Home().IsActive());
        Drive::Solve(*driver);
        // Polls for at most 300 * 0.1 = 30 seconds and stops as soon as the claim button shows.
        for (int tenths = 0; tenths < 300 && !IsShown("btnClaim"); ++tenths)
            Wait(0.1);
        driver->Tap("btnClaim");
    }
    Wait(3);
    EXPECT_TRUE(Home().IsActive());
    EXPECT_FALSE(GameUIGameplayCtrl::Instance()->IsActive());
    EXPECT_EQ(TextOf("txtPlayLevel"), "Level 5");
    EXPECT_EQ(ReadRecord("GameplayDbModel")["levelHighest"], Json(4));
    EXPECT_EQ(Events("level_complete").size(), 4);
    // The whole first run, intro included, passes without an app-open ad.
    EXPECT_THAT(Events("ads_aoa_show"), IsEmpty());
}

TEST_F(HomeTest, TheSplashPicksItsBackgroundByTheShapeOfTheWindow)
{
    // 540x960 is exactly 9:16 and still gets the wide background; a single pixel more in height,
    // 961, switches to the tall one. 768x1024 is wider still.
    for (const auto& [size, tall] : {std::pair(PixelSize{540, 960}, false), {{540, 961}, true}, {{768, 1024}, false}}) {
        settings.options.size = size;
        Launch();
        EXPECT_EQ(IsShown("bgGreater169"), tall);
        EXPECT_EQ(IsShown("bgLess169"), !tall);
    }
}

// The starter pack's time left sits on its own button, not over the caption of the offer above it.
TEST_F(HomeTest, TheStarterPacksTimeLeavesTheCaptionAboveItReadable)
{
    StartAt(19);
    ASSERT_TRUE(IsShown("iconRemoveADsPack"));
    ASSERT_TRUE(IsShown("txtStarterPackTimeLeft"));
    const Json dump = driver->Dump();
    const Json::Array& widgets = dump["widgets"].ItemsOrNone();
    // Returns the index of the first widget with that name at or after from, or widgets.size() if
    // there is none.
    const auto named = [&](std::string_view name, size_t from = 0) {
        for (size_t i = from; i < widgets.size(); ++i)
            if (widgets[i]["name"].TextOr("") == name)
                return i;
        return widgets.size();
    };
    const size_t offer = named("iconRemoveADsPack");
    // Many buttons have a txtLabel, so the search starts at the offer to find its own. If the
    // offer is missing, the search starts at the end, returns the size and fails the assertion on
    // caption.
    const size_t caption = named("txtLabel", offer);
    const size_t time = named("txtStarterPackTimeLeft");
    ASSERT_LT(caption, widgets.size());
    ASSERT_LT(time, widgets.size());
    // Makes sure that the label found belongs to the offer before its place is judged.
    EXPECT_EQ(widgets[caption]["text"].TextOr(""), "No Ads");
    const auto number = [&](size_t i, std::string_view key) { return widgets[i][key].AsNumber().value_or(0); };
    // y grows downwards, so the lower edge of the caption, y + h, may touch the top of the time
    // but not pass it.
    EXPECT_LE(number(caption, "y") + number(caption, "h"), number(time, "y"));
}

// However tall the window, the Play button stays near the cinema's name instead of sinking to the foot of the tab and
// leaving an empty band between them.
TEST_F(HomeTest, ThePlayButtonSharesTheRoomUnderTheCinemasName)
{
    // The banner goes last, since buying it away is kept.
    for (const auto& [size, banner] :
         {std::pair(PixelSize{540, 960}, true), {{540, 1200}, true}, {{540, 1200}, false}}) {
        SCOPED_TRACE(fmt::format("{}x{} banner {}", size.x, size.y, banner));
        settings.options.size = size;
        if (!banner)
            WriteRecord("ShopDbModel", R"({"removeAd":true})");
        StartAt(21);
        const auto seen = Drive::Survey(driver->GetRuntime());
        const auto pixelsOf = [&](std::string_view widget) {
            const auto found = std::ranges::find(seen, widget, &Drive::SeenWidget::name);
            EXPECT_NE(found, seen.end()) << widget;
            // A missing widget fails the check and yields an empty Rect, so the test goes on
            // without dereferencing the end iterator.
            return found == seen.end() ? Rect() : found->pixels;
        };
        const Rect name = pixelsOf("txtCinemaName");
        const Rect play = pixelsOf("btnPlayLevel");
        const Rect tab = pixelsOf("tabMap");
        // The star pass's panel, once open, stands in the room above the button and is no gap.
        const auto pass = std::ranges::find(seen, "objBattlePass", &Drive::SeenWidget::name);
        const float above = play.min.y - (pass == seen.end() ? name.max.y : pass->pixels.max.y);
        const float below = tab.max.y - play.max.y;
        EXPECT_GT(above, 0);
        EXPECT_GT(below, 0);
        // The gap above may be at most twice the gap below: with 50 pixels under the button, up to
        // 100 may lie over it.
        EXPECT_LE(above, 2 * below);
    }
}

}
