/*
 * Plays small boards and checks the level screen around them: the booster buttons, the pause,
 * retreat and time-out popups, the way between home and level, and what the camera shows beside
 * the board. Most tests start from a board that cannot be finished, so the level stays open while
 * buttons are tapped and popups come and go. Results are read from the wallet, the progress model,
 * the logged events and the objects' active states. The last two tests measure the scenery in
 * world units and compare it with the window's edges, over several window sizes.
 */
#include "BaseGame/Rewards/RewardTargets.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/UI/Button.h"
#include "Features/Shop/ShopManager.h"
#include "GameUI/HomeUI/GameUIHomeCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/Element/CinemaInGameCtrl.h"
#include "Gameplay/LevelRunTests.h"
#include "Gameplay/Popup/PopupConfirmRetreatCtrl.h"
#include "Gameplay/Popup/PopupPauseGameCtrl.h"
#include "Gameplay/Popup/PopupTimeOutCtrl.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Tests {

namespace {

// Widens the box to the world position of every shape's corner at and below the object.
void WidenBox(std::pair<Vec3, Vec3>& box, const Object& object)
{
    // The box has to start inside out, low at 1e9 and high at -1e9, so that the first vertex sets
    // both ends. An object without a mesh adds nothing itself, but its children are still visited.
    if (const MeshRenderer* renderer = object.Get<MeshRenderer>(); renderer && renderer->mesh) {
        for (const Mesh::Vertex& vertex : renderer->mesh->vertices) {
            const Vec3 world(object.WorldMatrix() * Vec4(vertex.position, 1));
            box = {glm::min(box.first, world), glm::max(box.second, world)};
        }
    }
    for (const auto& child : object.Children())
        WidenBox(box, *child);
}

// How far behind its front edge the stage's wall rises.
constexpr float StageWallDepth = 0.9f;

// The level screen's buttons and popups over a level in play.
class LevelScreenPlayTest : public LevelRunTest {
protected:
    // A yellow guest for whom there is no seat keeps the level going; the blue block is there to be moved.
    void PlayWaitingBoard(int32_t levelNumber = PlayedLevel)
    {
        Play(Board(4, 3, {{2, 1, ObjectType::Blue}}, {{0, ObjectType::Yellow}, {0, ObjectType::Blue}}), levelNumber);
    }

    // Gives the open popup of that type, or null when there is none. Tests look it up again after
    // each step that may close it, and do not keep the pointer.
    template<typename T>
    static T* Find()
    {
        T* found = nullptr;
        PopupController::Instance()->popupLocation.ForEach<T>([&](T& popup) { found = &popup; });
        return found;
    }

    // Invokes the button's handler directly instead of pressing at a window point, so the
    // handler's own checks are what accepts or refuses the tap.
    static void TapBooster(BoosterIndex index)
    {
        Screen().listBtnBooster[IndexOf(index)]->Get<Button>()->onClick.Invoke();
    }
};

}

TEST_F(LevelScreenPlayTest, TheJumpButtonArmsAndDisarmsAndKeepsTheOthersAwayMeanwhile)
{
    PlayWaitingBoard();
    SetBoosterStock(BoosterIndex::Jump, 1);
    SetBoosterStock(BoosterIndex::Area, 1);
    // The area booster widens the board by one column, so the width tells whether its tap was
    // accepted.
    const int32_t width = Level().MapSizeW();

    TapBooster(BoosterIndex::Jump);
    EXPECT_TRUE(Level().OnTriggerBoosterJump());
    EXPECT_FALSE(Screen().listObjNumbBooster[IndexOf(BoosterIndex::Jump)]->GetObject().IsActiveSelf());
    // While the jump is armed this tap must do nothing. The same tap after the disarming below
    // widens the board, which shows that only the armed jump held it back.
    TapBooster(BoosterIndex::Area);
    Wait(1);
    EXPECT_EQ(Level().MapSizeW(), width);

    TapBooster(BoosterIndex::Jump);
    EXPECT_FALSE(Level().OnTriggerBoosterJump());
    // Disarming costs nothing: the one jump is still in stock.
    EXPECT_EQ(Wallet().GetNumbBooster(BoosterIndex::Jump), 1);
    TapBooster(BoosterIndex::Area);
    Wait(1);
    EXPECT_EQ(Level().MapSizeW(), width + 1);
}

// A booster granted while its icon still flies is counted by the level only when it lands; until then a tap is lost.
TEST_F(LevelScreenPlayTest, ALockedBoosterOrOneWhoseCountIsStillOnItsWayIgnoresTaps)
{
    // At this level the jump is still locked, so even a stock of 2 does not arm it, while the time
    // booster is already open and can be used for the second half.
    PlayWaitingBoard(9);
    SetBoosterStock(BoosterIndex::Jump, 2);
    TapBooster(BoosterIndex::Jump);
    EXPECT_FALSE(Level().OnTriggerBoosterJump());

    SetBoosterStock(BoosterIndex::Time, 3);
    // Leaves the wallet at 3 and the level's count at 2, as while one is on its way. Once the
    // counts agree again, the same tap freezes the time.
    Level().ChangeBoosterTemp(BoosterIndex::Time, -1);
    TapBooster(BoosterIndex::Time);
    EXPECT_FALSE(Screen().imgFreezeTimeFront.GetObject().IsActiveSelf());
    Level().ChangeBoosterTemp(BoosterIndex::Time, 1);
    TapBooster(BoosterIndex::Time);
    EXPECT_TRUE(Screen().imgFreezeTimeFront.GetObject().IsActiveSelf());
}

TEST_F(LevelScreenPlayTest, BoostersGrantedInALevelCanBeUsedThereOnceTheyHaveLanded)
{
    PlayWaitingBoard(9);
    SetBoosterStock(BoosterIndex::Time, 0);
    Manager().ClaimItem({{ItemType::BoosterTime, 3}}, CurrencyUsePos::coin_ingame);
    // The level's own count is already 3 right after the claim, yet the tap that follows is still
    // ignored.
    EXPECT_EQ(Level().GetNumbBoosterTemp(BoosterIndex::Time), 3);
    TapBooster(BoosterIndex::Time);
    EXPECT_FALSE(Screen().imgFreezeTimeFront.GetObject().IsActiveSelf()) << "still on their way";

    Wait(2);
    TapBooster(BoosterIndex::Time);
    EXPECT_TRUE(Screen().imgFreezeTimeFront.GetObject().IsActiveSelf());
    // Of the 3 granted, only the tap that was accepted used one up.
    EXPECT_EQ(Wallet().GetNumbBooster(BoosterIndex::Time), 2);
}

TEST_F(LevelScreenPlayTest, GivingUpGoesHomeWithTheHeartTakenAndNoFailedPopup)
{
    PlayWaitingBoard();
    // Read once the level is running, so that the later difference is the cost of giving up alone.
    const int32_t hearts = Wallet().dataModel.heart;
    driver->Tap("btnPause");
    Wait(0.5);
    EXPECT_THAT(Popups(), ElementsAre("PopupPauseGameCtrl"));
    driver->Tap("btnQuit");
    Wait(0.5);
    PopupConfirmRetreatCtrl* retreat = Find<PopupConfirmRetreatCtrl>();
    ASSERT_NE(retreat, nullptr);
    // The level with index 20 is shown counted from 1.
    EXPECT_EQ(retreat->txtLevel.textDisplay.GetText(), "Level 21");
    EXPECT_TRUE(retreat->objHeart.IsActiveSelf());
    EXPECT_TRUE(retreat->objHeartMinus.IsActiveSelf());
    EXPECT_FALSE(retreat->objHeartEndless.IsActiveSelf());
    EXPECT_FALSE(retreat->objChallenge.IsActiveSelf());

    // Cancelling leads back to the pause popup and not into the level, so quitting has to start
    // from there again.
    driver->Tap("btnCancel");
    Wait(0.5);
    EXPECT_THAT(Popups(), ElementsAre("PopupPauseGameCtrl"));
    driver->Tap("btnQuit");
    Wait(0.5);
    driver->Tap("btnConfirm");
    Wait(3);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_FALSE(Screen().IsActive());
    EXPECT_FALSE(Level().GameplayRunning());
    EXPECT_TRUE(GameUIHomeCtrl::Instance()->IsActive());
    // One heart and one lose event, although the retreat popup was opened twice.
    EXPECT_EQ(Wallet().dataModel.heart, hearts - 1);
    EXPECT_EQ(Events("level_lose").size(), 1);
}

TEST_F(LevelScreenPlayTest, EndlessHeartsShowThatGivingUpCostsNothing)
{
    PlayWaitingBoard();
    // Granted before the popup opens, so that its first state already shows the endless heart.
    Wallet().ChangeHeartEndlessTime(600);
    OpenPopup<PopupConfirmRetreatCtrl>();
    const PopupConfirmRetreatCtrl& retreat = *Find<PopupConfirmRetreatCtrl>();
    EXPECT_TRUE(retreat.objHeartEndless.IsActiveSelf());
    EXPECT_FALSE(retreat.objHeartMinus.IsActiveSelf());
}

TEST_F(LevelScreenPlayTest, AnAdBuysTheTimeAndCountsForTheDay)
{
    PlayWaitingBoard();
    MoveTo(0, 10);
    Level().CheatEndTime();
    Wait(1.2);
    ASSERT_NE(Find<PopupTimeOutCtrl>(), nullptr);
    Wait(0.5);
    driver->Tap("btnADs");
    // The loop does not depend on the ad's exact length: it taps the close button whenever that is
    // shown and ends once the time-out popup is gone, after at most 40 rounds.
    for (int second = 0; second < 40 && Find<PopupTimeOutCtrl>(); ++second) {
        Wait(1);
        if (IsShown("btnClose"))
            driver->Tap("btnClose");
    }
    Wait(0.6);
    EXPECT_EQ(Find<PopupTimeOutCtrl>(), nullptr);
    // The time left is still the full grant after the extra wait, so the clock has not begun to
    // run down again.
    EXPECT_EQ(Level().TimeLeft(), Progress().configModel.keepPlayingTime);
    EXPECT_EQ(Progress().dataModel.adsKeepPlayingUsed, 1);
    EXPECT_TRUE(Level().GameplayRunning());
}

TEST_F(LevelScreenPlayTest, WithoutTheGoldTheOffersComeBackAndGivingUpLosesTheLevel)
{
    PlayWaitingBoard();
    // Taking away exactly the present balance leaves 0, so the gold offer cannot be paid and leads
    // to the gold shop.
    Wallet().ChangeGold(-Wallet().dataModel.gold, CurrencyUsePos::tool_cheat);
    MoveTo(0, 10);
    Level().CheatEndTime();
    Wait(1.7);
    driver->Tap("btnGold");
    Wait(0.6);
    EXPECT_THAT(Popups(), ElementsAre("PopupShopGoldCtrl"));
    driver->Tap("btnClose");
    Wait(0.6);
    ASSERT_NE(Find<PopupTimeOutCtrl>(), nullptr) << "closing the gold shop brings the offers back";
    // With the time used up, the level still counts as running as long as the offers stand; only
    // the retreat below ends it and logs the loss.
    EXPECT_TRUE(Level().GameplayRunning());
    EXPECT_LE(Level().TimeLeft(), 0);

    driver->Tap("btnRetreat");
    Wait(3);
    EXPECT_FALSE(Level().GameplayRunning());
    EXPECT_EQ(Events("level_lose").size(), 1);
}

TEST_F(LevelScreenPlayTest, AnEmptyBoosterOffersItselfUnlessATimeFreezeOrAJumpIsUnderWay)
{
    PlayWaitingBoard();
    SetBoosterStock(BoosterIndex::Time, 0);
    SetBoosterStock(BoosterIndex::Jump, 1);
    // The cooldown image alone stands for a freeze under way, so it is switched by hand and no
    // booster is spent.
    Screen().imgBoosterTimeCooldown.SetVisible(true);
    TapBooster(BoosterIndex::Time);
    EXPECT_THAT(Popups(), IsEmpty());
    Screen().imgBoosterTimeCooldown.SetVisible(false);

    TapBooster(BoosterIndex::Jump);
    TapBooster(BoosterIndex::Time);
    EXPECT_THAT(Popups(), IsEmpty());
    // The second tap on the jump disarms it, and only then does the empty time booster open its
    // offer.
    TapBooster(BoosterIndex::Jump);
    TapBooster(BoosterIndex::Time);
    EXPECT_THAT(Popups(), ElementsAre("PopupBuyBoosterCtrl"));
}

// Below the win streak's level a level costs a heart at once; from it on, the level-start popup asks for none.
TEST_F(LevelScreenPlayTest, PlayStartsAnEarlyLevelOnlyWithAHeartAndLaterOnesThroughTheStartPopup)
{
    StartAtHome();
    Wait(1.5);
    Wallet().ChangeHeart(-Wallet().dataModel.heart);
    // The unlock level is counted from 1 and the levels here from 0, hence the 1 taken off.
    const int32_t startPopupLevel = TutorialManager::Instance()->configModel.levelUnlockWinStreak - 1;
    // Without a heart the hearts' popup opens.
    for (const auto& [level, hearts, popups, plays] : {std::tuple{startPopupLevel - 1, 0, 1, false},
                                                       {startPopupLevel - 1, 1, 0, true},
                                                       {startPopupLevel, 0, 1, false}}) {
        // With that many levels passed, the next one to play has this index. In the three rounds,
        // an early level without a heart opens one popup, the same level with a heart starts, and
        // the first later level opens one popup and does not start yet.
        Progress().SavePassLevel(level);
        // Passing the difference brings the hearts to the round's exact number, whatever the round
        // before left.
        Wallet().ChangeHeart(hearts - Wallet().dataModel.heart);
        Screen().PlayCampaign();
        Wait(0.5);
        EXPECT_EQ(Popups().size(), popups) << level << " " << hearts;
        EXPECT_EQ(Screen().IsActive(), plays) << level << " " << hearts;
        EXPECT_EQ(GameUIHomeCtrl::Instance()->IsActive(), !plays) << level << " " << hearts;
        // The next round has to begin at home, so the popups, the board and the level screen are
        // cleared away in turn.
        PopupController::Instance()->CloseAll();
        Level().ClearMap();
        Screen().BackHome();
        Wait(0.5);
    }
}

// A booster won in a level flies to its own button, but only while the level is played.
TEST_F(LevelScreenPlayTest, BoostersFlyToTheirButtonsWhileTheLevelRuns)
{
    PlayWaitingBoard();
    const Object& root = driver->GetRuntime().scene.Root();
    for (const auto& [type, index] : {std::pair{ItemType::BoosterTime, BoosterIndex::Time},
                                      {ItemType::BoosterJump, BoosterIndex::Jump},
                                      {ItemType::BoosterArea, BoosterIndex::Area}}) {
        const auto target = FindRewardTarget(root, type);
        // The search may find no target, so this has to hold before the result is dereferenced.
        ASSERT_TRUE(target);
        EXPECT_EQ(*target, Screen().listIconBoosterPos[IndexOf(index)]->WorldPosition());
    }
    // Losing ends the level while its screen and buttons still exist, so the empty result below
    // comes from the level's state.
    Level().LoseGame(false);
    Wait(0.1);
    EXPECT_FALSE(FindRewardTarget(root, ItemType::BoosterJump));
}

// The camera hangs from the level's anchor, which steps back by one once the ads are gone, and keeps the start's view.
TEST_F(LevelScreenPlayTest, TheCameraSeesTheBoardAsTheLevelPlacedItAndStepsBackWithoutAds)
{
    PlayWaitingBoard();
    const Object& camera = Level().mainCamera.GetObject();
    const Object& start = Level().camStartPos;
    ASSERT_TRUE(Screen().camGameplayPos);
    EXPECT_EQ(camera.Parent(), Screen().camGameplayPos.Get());
    const Mat4 seen = camera.WorldMatrix();
    const Mat4 wanted = start.WorldMatrix();
    for (int column = 0; column < 4; ++column) {
        // Matrices are indexed by column first. The fourth row is left out, because it is the same
        // in every transform made of moves, turns and scales.
        for (int row = 0; row < 3; ++row)
            EXPECT_NEAR(seen[column][row], wanted[column][row], 1e-4f) << column << " " << row;
    }

    const Vec3 before = camera.WorldPosition();
    ShopManager::Instance()->UnlockRemoveADs();
    // The anchor's own position is local. That the camera's world z grows by the same 1 shows that
    // the step reaches the camera through its parent.
    EXPECT_EQ(Screen().camGameplayPos->position, Vec3(0, 0, 1));
    EXPECT_NEAR(camera.WorldPosition().z, before.z + 1, 1e-4f);
}

// A window wider than the board's own shape sees past the scenery beside the board; a piece of it stands wholly in the
// view or wholly out of it, and never leaves a sliver at the window's edge.
TEST_F(LevelScreenPlayTest, TheSceneryBesideTheBoardIsSeenWholeOrNotAtAll)
{
    for (const PixelSize size : {PixelSize{540, 960}, {768, 1024}, {1000, 1024}}) {
        // The size has to be set before the game starts, and StartAtHome is called for each size
        // because Play alone would go on in the running window.
        settings.options.size = size;
        StartAtHome();
        for (const auto& [width, height] : {std::pair(4, 5), {6, 5}, {4, 9}}) {
            SCOPED_TRACE(fmt::format("{}x{}, {}x{} board", size.x, size.y, width, height));
            Play(Board(width, height, {{2, 1, ObjectType::Blue}}, {{0, ObjectType::Yellow}, {0, ObjectType::Blue}}));
            Wait(1);
            const Camera& camera = Level().mainCamera;
            const Vec2 pixels = driver->GetRuntime().canvas.Pixels();
            // The x of each ray's origin serves as the window's edge in world units, taken at half
            // the window's height.
            const float left = camera.ScreenPointToRay({0, pixels.y / 2}).origin.x;
            const float right = camera.ScreenPointToRay({pixels.x, pixels.y / 2}).origin.x;
            int decorations = 0;
            for (const auto& piece : Level().cinemaObj->GetObject().Children()) {
                if (piece->name.find("Deco") == std::string::npos)
                    continue;
                ++decorations;
                std::pair box(Vec3(1e9f), Vec3(-1e9f));
                WidenBox(box, *piece);
                const Vec2 reach(box.first.x, box.second.x);
                for (const float edge : {left, right}) {
                    // Only an edge strictly inside the piece cuts it: a piece from 3 to 5 is cut
                    // by an edge at 4, but not by one at 3 or at 5.
                    EXPECT_FALSE(reach.x < edge && edge < reach.y)
                        << piece->name << " from " << reach.x << " to " << reach.y << " is cut at " << edge;
                }
            }
            // Without this count the test would pass when no piece had been found and nothing
            // measured.
            EXPECT_EQ(decorations, 3);
        }
    }
}

// The win view films the stage from further back than the play view, and on a slim window it takes in the walls
// beside the board. Each of them stands out of the picture, or stands in front of the stage, which leans back over
// anything that runs into it; one that runs towards the player past the board runs on past the picture's bottom.
TEST_F(LevelScreenPlayTest, TheWallsBesideTheBoardLookFinishedInTheWinView)
{
    for (const PixelSize size : {PixelSize{540, 1200}, {600, 1400}, {768, 1024}}) {
        settings.options.size = size;
        for (const bool banner : {true, false}) {
            SCOPED_TRACE(fmt::format("{}x{}, banner {}", size.x, size.y, banner));
            StartAtHome();
            // Needs the started game, and comes before Play so that the level is laid out without
            // the banner from the beginning.
            if (!banner)
                ShopManager::Instance()->UnlockRemoveADs();
            Play(Board(3, 3, {{2, 0, ObjectType::Red}}, {{0, ObjectType::Red}}));
            Level().WinGame();
            // Gives the view time to change from play to win before anything is projected.
            Wait(1.2);
            const Vec2 pixels = driver->GetRuntime().canvas.Pixels();
            const float stage = Level().cinemaObj->mainObj.WorldPosition().z;
            // The board lies centred on z = 0 with the player on the negative side, so three rows
            // put its near edge at -1.5.
            const float nearEdge = -static_cast<float>(Level().LevelConfig()->mapSizeH) / 2;
            int walls = 0;
            for (const auto& piece : Level().cinemaObj->GetObject().Children()) {
                if (!piece->name.ends_with("Deco0") && !piece->name.ends_with("Deco2"))
                    continue;
                ++walls;
                std::pair box(Vec3(1e9f), Vec3(-1e9f));
                WidenBox(box, *piece);
                const auto [low, high] = box;
                const Vec2 left = ScreenPoint({low.x, 0, high.z});
                const Vec2 right = ScreenPoint({high.x, 0, high.z});
                // A wall wholly to the left or right of the window needs no further check, but it
                // has been counted already, so the total below still holds.
                if (right.x <= 0 || left.x >= pixels.x)
                    continue;
                EXPECT_LT(high.z, stage + StageWallDepth) << piece->name << " runs into the stage's wall";
                if (low.z < nearEdge) {
                    // Window points grow downwards, so a y above the window's height is below the
                    // picture. The top of the wall's near end is tested: if even that is out of
                    // sight, the end itself cannot be seen.
                    EXPECT_GT(ScreenPoint({low.x, high.y, low.z}).y, pixels.y)
                        << piece->name << " stops short in the picture at " << low.z;
                }
            }
            EXPECT_EQ(walls, 2);
        }
    }
}

}
