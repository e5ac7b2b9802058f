/*
 * Drives popups, the reward bubble and the toast inside a started game, with simulated taps and
 * waits measured in frames. SetUp starts the game for each test, which then opens a popup by type
 * or builds one from markup. Timing is checked from both sides: the state is read shortly before a
 * duration ends and again when it has passed, so a change in an animation's length shows up as a
 * failure.
 */
#include "Drive/Survey.h"
#include "Features/Profile/PopupProfileCtrl.h"
#include "GameUI/Popup/PopupNetworkErrorCtrl.h"
#include "GameUI/PopupController.h"
#include "GameUI/ToastController.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

class PopupTest : public GameFixture {
protected:
    void SetUp() override { Start(); }

    static PopupController& Layer() { return *PopupController::Instance(); }
};

}

TEST_F(PopupTest, ATapDuringTheOpeningIsIgnoredButACloseByCodeIsKept)
{
    OpenPopup<PopupProfileCtrl>();
    Wait(0.15);
    driver->Tap("btnClose");
    Wait(1);
    EXPECT_TRUE(Layer().HasPopupActive());

    OpenPopup<PopupProfileCtrl>();
    Layer().CloseAll();
    // The close waits for the quarter-second opening to finish and then takes a quarter of its
    // own. The popup must therefore still be there one frame before 0.5 s and gone one step later.
    Wait(0.5 - Drive::Driver::FrameTime);
    EXPECT_THAT(Popups(), ElementsAre("PopupProfileCtrl"));
    driver->Step();
    EXPECT_FALSE(Layer().HasPopupActive());
}

TEST_F(PopupTest, EveryAnimationTakesAQuarterSecondAndAKeptPopupOpensAgain)
{
    using enum PopupAction;
    auto& popup = *Build("<Popup closeDestroy='false'/>").Get<PopupBaseCtrl>();
    // Pairs an opening with its closing and the sign that the content's offset has while either
    // runs; {0, 0} means that the content does not move.
    const std::tuple<PopupAction, PopupAction, Vec2> cases[] = {
        {OpenScale, CloseScale, {0, 0}},        {OpenAlpha, CloseAlpha, {0, 0}},
        {OpenMoveUp, CloseMoveDown, {0, 1}},    {OpenMoveDown, CloseMoveUp, {0, -1}},
        {OpenMoveLeft, CloseMoveRight, {1, 0}}, {OpenMoveRight, CloseMoveLeft, {-1, 0}},
    };
    for (const auto& [in, out, side] : cases) {
        for (const bool opens : {true, false}) {
            int callbacks = 0;
            opens ? popup.Open(in, [&] { ++callbacks; }) : popup.Close(out, [&] { ++callbacks; });
            // Sent while the animation above is still running, so it has to be dropped, during a
            // closing as well as during an opening.
            popup.Open(OpenScale, [] { ADD_FAILURE() << "an opening was not dropped"; });
            Wait(0.25 - Drive::Driver::FrameTime);
            // One frame before the end the offset is small but not yet zero. Comparing signs
            // checks the side without depending on the easing curve.
            EXPECT_EQ(glm::sign(Vec2(popup.content->position)), side);
            EXPECT_EQ(callbacks, 0);
            driver->Step();
            EXPECT_EQ(callbacks, 1);
            EXPECT_EQ(popup.IsActive(), opens);
            EXPECT_EQ(popup.content->position, Vec3(0));
        }
    }
}

TEST_F(PopupTest, ASecondSingletonIsNotOpenedAndLeavesTheFirstInPlace)
{
    // This file puts the game offline, and within the second the game opens the error popup by
    // itself.
    folder.Write("services/offline", "");
    Wait(1);
    const auto* first = PopupNetworkErrorCtrl::Instance();
    ASSERT_TRUE(first);

    EXPECT_FALSE(OpenPopup<PopupNetworkErrorCtrl>());
    Wait(0.1);
    EXPECT_EQ(PopupNetworkErrorCtrl::Instance(), first);
    EXPECT_THAT(Popups(), ElementsAre("PopupNetworkErrorCtrl"));
}

TEST_F(PopupTest, ThereIsOneRewardBubbleItStaysOnScreenAndAnyPressClosesIt)
{
    Layer().OpenPopupRewardInfo({{ItemType::Gold, 1}}, {540, 960, 0}, AnchorPos::Center);
    Layer().OpenPopupRewardInfo(
        {{ItemType::Gold, 99}, {ItemType::Gold, 100}, {ItemType::RemoveAds}, {ItemType::HeartTime, 90}}, {1000, 100, 0},
        AnchorPos::Right);
    Wait(0.1);

    std::vector<std::string> values;
    for (const Drive::SeenWidget& seen : Drive::Survey(driver->GetRuntime())) {
        if (seen.name == "txtValue")
            values.push_back(seen.text);
    }
    // Only the second bubble's values are found, so it has replaced the first. Counts below 100
    // get an "x", 100 does not, and 90 seconds of hearts are cut down to "1m".
    EXPECT_THAT(values, ElementsAre("x99", "100", "No ADs", "1m"));

    driver->Press({5, 500});
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(PopupTest, AToastLivesTwoSeconds)
{
    ToastController::Instance()->Show(TextKey::UI_UnlockAtLevelXLabel, {"12"});
    Wait(1.9);
    EXPECT_EQ(TextOf("txtMsg"), "Unlocks at level 12");
    Wait(0.1);
    EXPECT_FALSE(driver->GetRuntime().scene.Root().Find("toast"));
}

}
