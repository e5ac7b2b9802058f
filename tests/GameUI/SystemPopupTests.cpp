/*
 * Plays through the settings, the top menu and the rating popup by tapping widgets by name, and
 * checks the open popups, the log, the audio and the saved records. Each test begins on the home
 * screen; those about persistence start the game a second time and look at what it shows then.
 * Taps are spaced so that a popup's opening animation has ended before its buttons are used,
 * except where a test is about a tap that comes too early.
 */
#include "BaseGame/Common/GameServices.h"
#include "BaseGame/Device/DeviceManager.h"
#include "Cheat/CheatManager.h"
#include "Cheat/CheatUIController.h"
#include "Drive/Survey.h"
#include "Features/Mailbox/MailboxManager.h"
#include "Features/Profile/ProfileManager.h"
#include "GameUI/GameUIController.h"
#include "GameUI/Popup/PopupRateMeCtrl.h"
#include "GameUI/Popup/PopupSettingCtrl.h"
#include "GameUI/Popup/PopupTopMenuCtrl.h"
#include "GameUI/PopupController.h"
#include "Support/GameFixture.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Tests {

namespace {

// The settings, the top menu and the rating, as the player reaches them from the map tab.
class SystemPopupTest : public GameFixture {
protected:
    void SetUp() override { StartAtHomeAfterAd(30); }

    // The 0.4 s outlast the quarter second that a popup takes to open or close, so the next tap is
    // not swallowed by an animation.
    void TapAndSettle(std::string_view widget)
    {
        driver->Tap(widget);
        Wait(0.4);
    }

    // Takes the first widget of that name in a survey of the screen. If there is none, the failure
    // is recorded but the test goes on with the point {0, 0}.
    Vec2 MiddleOf(std::string_view widget)
    {
        for (const Drive::SeenWidget& seen : Drive::Survey(driver->GetRuntime())) {
            if (seen.name == widget)
                return seen.pixels.Center();
        }
        ADD_FAILURE() << widget << " is not on screen";
        return {};
    }

    // Holds the hidden area of the settings popup for that long, and says whether the developer panel shows.
    bool HoldShowsPanel(double seconds)
    {
        driver->Press(MiddleOf("btnHoldCheat"));
        Wait(seconds);
        // Read while the finger is still down: the panel has to appear during the hold and not on
        // its release.
        const bool shown = CheatUIController::Instance()->objCheat.IsActiveSelf();
        driver->Release();
        Wait(0.1);
        return shown;
    }

    // Walks the objects below the game UI and hands out the settings popup found there, which lets
    // a test call its methods and read its switches directly.
    static PopupSettingCtrl& OpenSettings()
    {
        PopupSettingCtrl* found = nullptr;
        GameUIController::Instance()->GetObject().ForEach<PopupSettingCtrl>(
            [&](PopupSettingCtrl& popup) { found = &popup; });
        EXPECT_TRUE(found) << "no settings are open";
        return *found;
    }

    static const DeviceDbModel& Device() { return DeviceManager::Instance()->dataModel; }
};

}

TEST_F(SystemPopupTest, TheSwitchesAreKeptAndHeardAndAreDeafWhileThePopupOpens)
{
    driver->Tap("btnSetting");
    // Shorter than the opening animation, so the tap that follows lands while the popup is still
    // deaf.
    Wait(0.1);
    driver->Tap("btnMusic");
    Wait(0.4);
    EXPECT_TRUE(Device().music) << "a tap during the opening counted";

    TapAndSettle("btnMusic");
    TapAndSettle("btnVibration");
    EXPECT_FALSE(Device().music);
    EXPECT_FALSE(Device().vibration);
    EXPECT_THAT(audio.playing, IsEmpty()) << "the music plays on";

    PopupSettingCtrl& popup = OpenSettings();
    // Emptied so that the checks below see only sounds from these calls. Switching the sound off
    // must be silent, and switching it on again must be heard as a single click.
    audio.played.clear();
    popup.SetSound();
    EXPECT_FALSE(Device().sound);
    EXPECT_THAT(audio.played, IsEmpty());
    popup.SetSound();
    EXPECT_THAT(audio.played, ElementsAre("ButtonClick"));
    log.clear();
    // The vibration was switched off above, so this call turns it on, which gives a pulse as a
    // sample. The second call turns it off again, and the record below expects it that way.
    popup.SetVibration();
    EXPECT_THAT(log, Contains(HasSubstr("medium pulse")));
    popup.SetVibration();

    Wait(0.1);
    EXPECT_EQ(ReadRecord("DeviceDbModel").Dump(), R"({"music":false,"sound":true,"vibration":false})");
    // The second start has to get its switches from the saved record, so the popup opened next
    // shows whether the choices outlived the first run.
    StartAtHomeAfterAd(30);
    TapAndSettle("btnSetting");
    const PopupSettingCtrl& reopened = OpenSettings();
    EXPECT_FALSE(reopened.objMusicOn.IsOn());
    EXPECT_TRUE(reopened.objSoundOn.IsOn());
    EXPECT_FALSE(reopened.objVibrationOn.IsOn());
}

TEST_F(SystemPopupTest, TheLinesNameThePlayerAndTheVersionAndTheIdentifierCanBeCopied)
{
    TapAndSettle("btnSetting");
    const std::string& deviceId = ProfileManager::Instance()->dataModel.deviceId;
    // Without this check an empty identifier would match a label that reads just "ID: ".
    ASSERT_FALSE(deviceId.empty());
    EXPECT_EQ(TextOf("txtUserId"), "ID: " + deviceId);
    ASSERT_FALSE(Services().device.AppVersion().empty());
    EXPECT_EQ(TextOf("txtVersion"), "Version " + Services().device.AppVersion());

    driver->Tap("btnCopyUserId");
    Wait(0.1);
    EXPECT_EQ(TextOf("txtMsg"), "Copied!");
}

// An empty link hides its button, and one that is not a web page is never handed to the system.
TEST_F(SystemPopupTest, OnlyTheWebLinksThatAreSetShowAndOpen)
{
    GameCfModel& links = Manager().configModel;
    // Set before the popup opens, since its buttons are shown or hidden by the links that it finds
    // then. The three cases are a web address, an empty link and a link with another scheme.
    links.linkUrlPrivacyPolicy = "https://example.org/privacy";
    links.linkUrlContactUs = "";
    links.linkUrlMoreGame = "file:///etc/passwd";
    TapAndSettle("btnSetting");
    EXPECT_TRUE(IsShown("btnPrivacyPolicy"));
    EXPECT_FALSE(IsShown("btnContactUs"));
    EXPECT_FALSE(IsShown("btnMoreGame"));

    log.clear();
    driver->Tap("btnPrivacyPolicy");
    EXPECT_THAT(log, Contains("opening https://example.org/privacy"));
    EXPECT_THAT(Popups(), ElementsAre("PopupSettingCtrl"));
}

TEST_F(SystemPopupTest, SavingUploadsBehindItsOverlayAndTheSettingsStay)
{
    TapAndSettle("btnSetting");
    // Gives the upload a recognisable amount, which is looked for in the cloud record once the
    // overlay has gone.
    Wallet().ChangeGold(321, CurrencyUsePos::tool_cheat);
    driver->Tap("btnSaveProgress");
    Wait(0.1);
    EXPECT_THAT(Popups(), ElementsAre("PopupSettingCtrl", "PopupSaveDataCtrl"));
    Wait(2);
    EXPECT_THAT(Popups(), ElementsAre("PopupSettingCtrl"));
    EXPECT_THAT(ReadFile(CloudPath("CurrencyCloudModel")), HasSubstr(R"("g":321)"));
}

TEST_F(SystemPopupTest, TheLanguagePickerLeadsBackToNewSettings)
{
    TapAndSettle("btnSetting");
    TapAndSettle("btnLanguage");
    // The picker takes the place of the settings instead of lying on top of them, so confirming
    // has to open them anew.
    EXPECT_THAT(Popups(), ElementsAre("PopupLanguageCtrl"));
    TapAndSettle("btnConfirm");
    EXPECT_THAT(Popups(), ElementsAre("PopupSettingCtrl"));
    EXPECT_TRUE(IsShown("txtUserId"));
}

TEST_F(SystemPopupTest, FiveSecondsOfHoldingOpenTheDeveloperPanelAndShorterHoldsCountFromNothing)
{
    TapAndSettle("btnSetting");
    EXPECT_FALSE(HoldShowsPanel(4.9));
    // The two holds add up to 7.9 s, more than the five that are needed. If the time carried over
    // from one hold to the next, this one would show the panel.
    EXPECT_FALSE(HoldShowsPanel(3));
    EXPECT_FALSE(CheatManager::Instance()->dataModel.showCheat);

    EXPECT_TRUE(HoldShowsPanel(5));
    EXPECT_THAT(Popups(), ElementsAre("PopupSettingCtrl"));
    Wait(0.1);
    EXPECT_EQ(ReadRecord("CheatDbModel")["showCheat"], Json(true));
}

TEST_F(SystemPopupTest, WithoutTheDeveloperRecordsManagerTheHoldDoesNothing)
{
    TapAndSettle("btnSetting");
    // The hold below is longer than five seconds, so only the absence of this object can keep the
    // panel hidden.
    CheatManager::Instance()->GetObject().Destroy();
    EXPECT_FALSE(HoldShowsPanel(6));
}

TEST_F(SystemPopupTest, TheMenuLeadsToEachOfItsScreensAndGoesAtOnce)
{
    const std::pair<std::string_view, std::string_view> entries[] = {
        {"btnSetting", "PopupSettingCtrl"},
        {"btnMailbox", "PopupMailboxCtrl"},
        {"btnRateMe", "PopupRateMeCtrl"},
    };
    for (const auto& [entry, screen] : entries) {
        // Clears the screen that the previous round opened. The wait lets its closing end, so that
        // the menu stands alone in the check below.
        PopupController::Instance()->CloseAll();
        Wait(0.4);
        driver->Tap("btnMenu");
        EXPECT_THAT(Popups(), ElementsAre("PopupTopMenuCtrl"));
        // Tapped with no wait after the menu's own tap: the menu listens from its first moment,
        // unlike the settings. One step later it has already given way to the chosen screen.
        driver->Tap(entry);
        driver->Step();
        EXPECT_THAT(Popups(), ElementsAre(screen)) << entry;
        Wait(0.4);
    }

    // A tap beside the menu puts it away.
    PopupController::Instance()->CloseAll();
    Wait(0.4);
    driver->Tap("btnMenu");
    driver->TapAt({20, 700});
    driver->Step();
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(SystemPopupTest, TheMailboxBadgeFollowsTheMailboxWhenTheMenuOpens)
{
    for (const bool news : {true, false}) {
        // Set before the tap because the menu takes over the flag when it opens. The second round
        // shows that the badge also goes out again.
        MailboxManager::Instance()->notifyMailbox = news;
        driver->Tap("btnMenu");
        GameUIController::Instance()->GetObject().ForEach<PopupTopMenuCtrl>([&](const PopupTopMenuCtrl& menu) {
            EXPECT_EQ(menu.notifyMailbox.IsActiveSelf(), news);
            EXPECT_FALSE(menu.notifySetting.IsActiveSelf());
        });
        driver->TapAt({20, 700});
        driver->Step();
    }
}

TEST_F(SystemPopupTest, TheStarsSayWhetherTheRatingIsGoodAndOnlyAGoodOneAsksTheStore)
{
    // The cases sit on both sides of the limit: three stars are still a poor rating, four are a
    // good one.
    const std::pair<std::string_view, bool> ratings[] = {
        {"btnStar1", false}, {"btnStar3", false}, {"btnStar4", true}, {"btnStar5", true}};
    for (const auto& [star, isGood] : ratings) {
        OpenPopup<PopupRateMeCtrl>();
        Wait(0.4);
        TapAndSettle(star);
        // The last character of the name is the number of stars: "btnStar4" gives 4, so marks 1 to
        // 4 must show and mark 5 must not.
        const int stars = star.back() - '0';
        for (int mark = 1; mark <= PopupRateMeCtrl::StarCount; ++mark)
            EXPECT_EQ(IsShown(fmt::format("objStar{}", mark)), mark <= stars) << star;
        EXPECT_EQ(IsShown("icon5Star"), isGood) << star;
        EXPECT_EQ(IsShown("icon1Star"), !isGood) << star;

        log.clear();
        TapAndSettle("btnRateNow");
        Wait(1);
        EXPECT_THAT(Popups(), IsEmpty());
        // No store exists in the test run, so asking for a review leaves this line in the log. A
        // good rating must leave it exactly once and a poor one not at all.
        EXPECT_EQ(std::ranges::count(log, "there is no app store to ask for a review"), isGood ? 1 : 0) << star;
    }
}

TEST_F(SystemPopupTest, OnceRatedTheMenuNoLongerOffersTheRatingAlsoAfterARestart)
{
    driver->Tap("btnMenu");
    driver->Tap("btnRateMe");
    Wait(0.4);
    // Three stars are enough to count as rated, although such a rating does not ask the store.
    TapAndSettle("btnStar3");
    TapAndSettle("btnRateNow");
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_TRUE(TutorialManager::Instance()->dataModel.tutReviewGameStatus);

    StartAtHomeAfterAd(30);
    driver->Tap("btnMenu");
    // Proves that the menu is open, so the missing rating button below cannot be explained by a
    // menu that never appeared.
    EXPECT_TRUE(IsShown("btnMailbox"));
    EXPECT_FALSE(IsShown("btnRateMe"));
}

}
