/*
 * Checks sound, music, language and button feedback against what the running game played, logged
 * and wrote on the screen. The tests call the managers directly or press widgets, and the fixture
 * records the sounds. Calling Start a second time within a test shows whether a choice was saved.
 */
#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"
#include "BaseGame/Localization/PopupLanguageCtrl.h"
#include "GameUI/PopupController.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

class DeviceTest : public GameFixture {
protected:
    void SetUp() override { Start(); }

    static DeviceManager& Speaker() { return *DeviceManager::Instance(); }
    static LocalizationManager& Texts() { return *LocalizationManager::Instance(); }
};

}

TEST_F(DeviceTest, ASoundIsNotRepeatedWithinATenthOfASecondWhateverTheWallClockDoes)
{
    Speaker().PlaySound(AudioId::HumanSit);
    // Five frames after the first the repeat is swallowed, and one frame later it is allowed.
    // GetChair plays in between because each sound has a gap of its own. Setting the clock back
    // must not stretch that gap.
    Wait(5 * Drive::Driver::FrameTime);
    Speaker().PlaySound(AudioId::HumanSit);
    Speaker().PlaySound(AudioId::GetChair);
    driver->MoveClock(-3600);
    driver->Step();
    Speaker().PlaySound(AudioId::HumanSit);

    EXPECT_THAT(audio.played, ElementsAre("UIMusic", "HumanSit", "GetChair", "HumanSit"));
}

TEST_F(DeviceTest, ALoopOutlastsTheSoundSwitchAndMusicComesBackWithTheRightPiece)
{
    const int track = Speaker().PlaySound(AudioId::HumanMove, true);
    Speaker().SetSound(false);
    Speaker().SetMusic(false);
    // Asked for while music is off, the piece stays silent but is remembered, so switching music
    // on brings GPMusic and not the earlier UIMusic.
    Speaker().PlayGPMusic();
    Wait(3);
    // A loop already running survives the switch, but a new one is refused and gets no track.
    EXPECT_EQ(Speaker().PlaySound(AudioId::BoosterTimeRunning, true), DeviceManager::NoTrack);
    EXPECT_THAT(audio.playing, ElementsAre(testing::Pair(testing::_, "HumanMove")));

    Speaker().StopSound(track);
    Speaker().SetMusic(true);
    driver->Step();
    EXPECT_THAT(audio.playing, ElementsAre(testing::Pair(testing::_, "GPMusic")));

    Start();
    EXPECT_FALSE(Speaker().dataModel.sound);
}

TEST_F(DeviceTest, WhatIsMissingIsLoggedAndPassedOver)
{
    Speaker().configModel.listAudio.clear();
    Speaker().PlaySound(AudioId::SoundWin);
    Texts().configModel.listTextLanguage.erase(TextKey::GP_ButtonPlay);

    // A key without a text reads as its own name, so the gap is visible on the screen.
    EXPECT_EQ(Texts().GetTextByLanguage(TextKey::GP_ButtonPlay), "GP_ButtonPlay");
    EXPECT_THAT(log,
                testing::IsSupersetOf({"no sound is configured for SoundWin", "there is no text for GP_ButtonPlay"}));
}

TEST_F(DeviceTest, ThePickerChangesEveryTextAtOnceAndTheChoiceLasts)
{
    Texts().configModel.listLanguage.insert(Texts().configModel.listLanguage.begin(),
                                            {SystemLanguage::Basque, true, "Euskara"});
    // Listed but inactive, so the picker must offer no button for it.
    Texts().configModel.listLanguage.push_back({SystemLanguage::Thai, false, "Thai"});
    // Basque gets this one text only. The label therefore changes to "12. maila", while the
    // popup's title falls back to English.
    Texts().configModel.listTextLanguage[TextKey::UI_LevelXLabel].listTextByLanguage[SystemLanguage::Basque] =
        "{0}. maila";
    Build("<Text name='level' key='UI_LevelXLabel'/>").Get<LocalizationTextItemUICtrl>()->UpdateTextLanguage({"12"});

    int closings = 0;
    OpenPopup<PopupLanguageCtrl>([&] { ++closings; });
    Wait(0.6);
    EXPECT_FALSE(IsShown("btnThai"));
    driver->Tap("btnBasque");
    EXPECT_EQ(TextOf("level"), "12. maila");
    EXPECT_EQ(TextOf("txtTitle"), "Language") << "English stands in";

    driver->Tap("btnConfirm");
    // A second tap on the closing popup must not run its callback again.
    driver->Tap("btnConfirm");
    EXPECT_EQ(closings, 1);
    Start();
    EXPECT_EQ(Texts().dataModel.language, SystemLanguage::Basque);
}

TEST_F(DeviceTest, AHeldButtonRepeatsItsClickAloneAndReportsOnce)
{
    const Object& button = Build("<Button size='300' feedback='hold' paramFirebase='build'/>");
    // The point has to lie on the button built above.
    driver->Press({270, 480});
    Wait(0.75);
    EXPECT_EQ(button.scale.x, 0.9f);
    driver->Release();
    Wait(0.5);

    EXPECT_EQ(button.scale.x, 1);
    // One press of 0.75 s clicks four times, but the pulse and the analytics event come once.
    EXPECT_EQ(std::ranges::count(audio.played, "ButtonClick"), 4);
    EXPECT_EQ(std::ranges::count(log, "haptics: light pulse"), 1);
    EXPECT_THAT(Events("user_action"), ElementsAre(R"({"btn_click":"build"})"));
}

}
