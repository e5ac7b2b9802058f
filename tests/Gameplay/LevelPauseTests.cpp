/*
 * Opens the time-out and pause popups in a started game and checks what they show and what their
 * buttons do. The tests write to the live configuration, wallet and progress, open a popup and
 * read its widgets; closing is followed by a wait, so that the popup is gone before the next step.
 */
#include "BaseGame/Device/DeviceManager.h"
#include "Engine/UI/Button.h"
#include "GameUI/PopupController.h"
#include "Gameplay/Popup/PopupPauseGameCtrl.h"
#include "Gameplay/Popup/PopupTimeOutCtrl.h"
#include "Support/GameFixture.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Tests {

namespace {

class LevelPauseTest : public GameFixture {
protected:
    void SetUp() override { Start(); }

    // Returns the live configuration by reference: what a test writes here is what the next popup
    // is opened with.
    static GameplayCfModel& Config() { return Progress().configModel; }
};

}

TEST_F(LevelPauseTest, TheAdButtonCountsTheAdsLeftTodayAndGoesOnceTheyAreUsed)
{
    // Its label is not translated.
    LocalizationManager::Instance()->ChangeLanguage(SystemLanguage::German);
    struct Case {
        int32_t limit;
        int32_t used;
        std::string label;
        bool shown;
    };
    // The first row names its type so that the others can be bare braces. The label shows limit
    // minus used, and at 0 the button goes; a negative limit means no limit, so the count is
    // dropped and the button stays even after 7 ads.
    for (const Case& c : {Case{3, 0, "Free (3)", true},
                          {3, 2, "Free (1)", true},
                          {3, 3, "Free (0)", false},
                          {0, 0, "Free (0)", false},
                          {-1, 7, "Free", true}}) {
        Config().adsLimitKeepPlaying = c.limit;
        // The call takes a difference, not a total. Going from the row with 3 used to the one with
        // 0 passes -3.
        Progress().ChangeADsKeepPlayingUsed(c.used - Progress().dataModel.adsKeepPlayingUsed);
        PopupTimeOutCtrl& popup = *OpenPopup<PopupTimeOutCtrl>();
        EXPECT_EQ(popup.txtADsLimit.GetText(), c.label) << c.limit << " " << c.used;
        EXPECT_EQ(popup.btnADs.IsActiveSelf(), c.shown) << c.limit << " " << c.used;
        PopupController::Instance()->CloseAll();
        Wait(0.5);
    }
}

TEST_F(LevelPauseTest, TheTimeOutOffersTheConfiguredTimeAndLooksPayableExactlyFromItsPrice)
{
    Config().keepPlayingTime = 45;
    Config().keepPlayingPrice = 700;
    // Brings the gold to exactly 699, one short of the price, whatever the wallet held at the
    // start.
    Wallet().ChangeGold(699 - Wallet().dataModel.gold, CurrencyUsePos::tool_cheat);
    PopupTimeOutCtrl& popup = *OpenPopup<PopupTimeOutCtrl>();
    EXPECT_EQ(popup.txtAddedTime.GetText(), "<color=green>+45s</color>");
    EXPECT_EQ(popup.txtGoldPrice.GetText(), "700");
    EXPECT_THAT(popup.txtDescription.textDisplay.GetText(), HasSubstr("<color=green>45</color>"));
    EXPECT_FALSE(popup.btnGoldActive.IsActiveSelf());

    // At 700 the gold equals the price, and that is enough. The popup stays open, so the button
    // has to follow the change by itself.
    Wallet().ChangeGold(1, CurrencyUsePos::tool_cheat);
    EXPECT_TRUE(popup.btnGoldActive.IsActiveSelf());

    // The gold listener goes with the popup.
    PopupController::Instance()->CloseAll();
    Wait(0.5);
    // Changes the gold once more with the popup closed; a listener left behind would now be called
    // for a popup that is gone.
    Wallet().ChangeGold(-1, CurrencyUsePos::tool_cheat);
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(LevelPauseTest, TheIntroLevelsCanOnlyBeContinued)
{
    // The highest level passed is one behind the level to be played. If levelOnlyInGamePlay were
    // 5, a highest level of 3 would still show the intro menu and 4 the normal one.
    const int32_t intro = TutorialManager::Instance()->configModel.levelOnlyInGamePlay - 1;
    for (const auto& [levelHighest, inIntro] : {std::pair{intro - 1, true}, {intro, false}}) {
        Progress().SavePassLevel(levelHighest);
        PopupPauseGameCtrl& popup = *OpenPopup<PopupPauseGameCtrl>();
        EXPECT_EQ(popup.menuLevelTut.IsActiveSelf(), inIntro);
        EXPECT_EQ(popup.menuLevelNormal.IsActiveSelf(), !inIntro);
        PopupController::Instance()->CloseAll();
        Wait(0.5);
    }
}

// The switches answer at once, even while the popup is still opening; the buttons wait for it.
TEST_F(LevelPauseTest, TheSwitchesFlipTheSettingsAtOnceAndContinueCloses)
{
    PopupPauseGameCtrl& popup = *OpenPopup<PopupPauseGameCtrl>();
    const DeviceDbModel& device = DeviceManager::Instance()->dataModel;
    // Invokes the button's event directly instead of tapping the screen, so the click arrives
    // while the popup is still opening.
    auto click = [&popup](std::string_view button) { popup.GetObject().Find(button)->Get<Button>()->onClick.Invoke(); };
    Wait(0.1);
    click("btnMusic");
    click("btnVibration");
    // Comes too early and must be ignored: the popup is still there below, although both switches
    // have already flipped.
    click("btnContinueTut");
    EXPECT_FALSE(device.music);
    EXPECT_TRUE(device.sound);
    EXPECT_FALSE(device.vibration);
    EXPECT_FALSE(popup.objMusicOn.IsOn());
    EXPECT_THAT(Popups(), ElementsAre("PopupPauseGameCtrl"));

    Wait(0.5);
    // Forgets earlier sounds, so that the click found below comes from the taps that follow.
    audio.played.clear();
    driver->Tap("btnSound");
    // The first tap turns the sound off and the second turns it on again, so the setting ends as
    // it began.
    driver->Tap("btnSound");
    EXPECT_TRUE(device.sound);
    EXPECT_THAT(audio.played, Contains(HasSubstr("ButtonClick")));
    driver->Tap("btnContinueTut");
    Wait(0.5);
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(LevelPauseTest, TheLanguagePopupLeadsBackToAFreshPause)
{
    OpenPopup<PopupPauseGameCtrl>();
    // The buttons do not answer until the popup has opened, so an earlier tap on the language
    // button would be lost.
    Wait(0.5);
    driver->Tap("btnLanguage");
    Wait(0.5);
    // The list is compared whole: the language popup takes the place of the pause popup instead of
    // lying on top of it.
    EXPECT_THAT(Popups(), ElementsAre("PopupLanguageCtrl"));
    driver->Tap("btnConfirm");
    Wait(0.5);
    EXPECT_THAT(Popups(), ElementsAre("PopupPauseGameCtrl"));
}

}
