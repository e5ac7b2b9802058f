/*
 * Checks what the level-start popup shows for a given level, stock, streak and difficulty, and
 * where its buttons lead. The tests change the live config, unlock levels, stock and streak before
 * opening the popup, because each opening lays it out for the state of that moment. A pick of a
 * pre-booster lives outside the popup, so it lasts from one opening to the next until the popup's
 * lock or an empty stock clears it. Other popups take the place of this one and lead back to it
 * when closed, which the tests follow through the list of open popups.
 */
#include "GameUI/DropItemController.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/HomeUI/GameUIHomeCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/Models/LevelCfModel.h"
#include "Gameplay/Popup/BoosterPreChoice.h"
#include "Gameplay/Popup/PopupLevelStartChallengeCtrl.h"
#include "Gameplay/Popup/PopupLevelStartCtrl.h"
#include "Gameplay/Rules/LevelNumbers.h"
#include "Support/GameFixture.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Tests {

namespace {

class LevelStartPopupTest : public GameFixture {
protected:
    // Past the splash, which sets the level screen up.
    void SetUp() override
    {
        StartAtHome();
        Wait(2);
    }

    static GameplayCfModel& Config() { return Progress().configModel; }
    static TutorialCfModel& Unlocks() { return TutorialManager::Instance()->configModel; }

    void OpenAt(int32_t levelSelected)
    {
        Progress().dataModel.levelSelected = levelSelected;
        OpenPopup<PopupLevelStartCtrl>(false);
        // Long enough for the buttons to answer: a tap after 0.1 seconds is ignored, one after 0.3
        // is not.
        Wait(0.3);
    }

    static void SetStock(BoosterPreIndex index, int32_t stock)
    {
        // The wallet is passed a difference, so going from 2 to 0 sends -2. Going through the
        // wallet's change also lets the stock listener run, which drops a pick that has no stock
        // left.
        Wallet().ChangeNumbBoosterPre(index, stock - Wallet().GetNumbBoosterPre(index), CurrencyUsePos::tool_cheat);
    }

    static BoosterPreItemUICtrl& Item(BoosterPreIndex index)
    {
        // Reads from the popup that is open now, so it needs one open and is called afresh after
        // each opening.
        return *PopupLevelStartCtrl::Instance()->listBoosterPre[IndexOf(index)];
    }

    void CloseAll()
    {
        PopupController::Instance()->CloseAll();
        Wait(0.3);
    }
};

}

TEST_F(LevelStartPopupTest, APreBoosterIsLockedBelowItsLevelAndNewAtIt)
{
    // The unlock level is counted from 1 and the selected level from 0: selecting 10 plays level
    // 11, which is still locked, and selecting 11 plays level 12, which is the first with the
    // booster.
    Unlocks().levelUnlockBoosterPreTime = 12;
    SetStock(BoosterPreIndex::Time, 2);
    // Picked on purpose while it is locked, so that the check below shows the popup clearing the
    // pick.
    SetBoosterPrePicked(BoosterPreIndex::Time, true);
    // Well past the unlock, so a lock that went by the highest level would already be open.
    Progress().dataModel.levelHighest = 40;

    OpenAt(10);
    EXPECT_TRUE(Item(BoosterPreIndex::Time).objLock.IsActive()) << "the lock goes by the level about to be played";
    EXPECT_FALSE(Item(BoosterPreIndex::Time).btnBoosterPre.GetObject().IsActive());
    EXPECT_EQ(Item(BoosterPreIndex::Time).txtLevelUnlock.textDisplay.GetText(), "Level 12");
    EXPECT_FALSE(IsBoosterPrePicked(BoosterPreIndex::Time));
    CloseAll();

    OpenAt(11);
    EXPECT_FALSE(Item(BoosterPreIndex::Time).objLock.IsActive());
    EXPECT_TRUE(Item(BoosterPreIndex::Time).tagTut.IsActive());
    PopupLevelStartCtrl::Instance()->SelectBoosterPre(BoosterPreIndex::Time);
    EXPECT_TRUE(IsBoosterPrePicked(BoosterPreIndex::Time));
    EXPECT_FALSE(Item(BoosterPreIndex::Time).tagTut.IsActive()) << "a picked one is no longer new";
}

TEST_F(LevelStartPopupTest, APickStaysWhileThereIsStockAndWithoutStockThePlayerIsOfferedMore)
{
    OpenAt(20);
    // The stock is emptied for every pre-booster, so that the one given stock afterwards is the
    // only one that can be picked and the rest show the plus.
    for (const BoosterPreIndex index : MembersOf<BoosterPreIndex>())
        SetStock(index, 0);
    SetStock(BoosterPreIndex::Jump, 2);
    PopupLevelStartCtrl::Instance()->SelectBoosterPre(BoosterPreIndex::Jump);
    CloseAll();

    OpenAt(20);
    EXPECT_TRUE(IsBoosterPrePicked(BoosterPreIndex::Jump)) << "a pick is kept for later levels";
    EXPECT_TRUE(Item(BoosterPreIndex::Jump).objSelected.IsActive());
    // A picked item shows its selected mark in place of the number, although 2 are in stock.
    EXPECT_FALSE(Item(BoosterPreIndex::Jump).objNumb.IsActive());
    const BoosterPreItemUICtrl& empty = Item(BoosterPreIndex::X2Ticket);
    EXPECT_TRUE(empty.objPlus.IsActive());
    EXPECT_FALSE(empty.objNumb.IsActive());

    SetStock(BoosterPreIndex::Jump, 0);
    EXPECT_FALSE(IsBoosterPrePicked(BoosterPreIndex::Jump)) << "the stock listener clears the pick at once";

    // Selecting an item without stock picks nothing and swaps this popup for the offer, so the
    // list then holds the offer alone.
    PopupLevelStartCtrl::Instance()->SelectBoosterPre(BoosterPreIndex::X2Ticket);
    Wait(0.6);
    EXPECT_THAT(Popups(), ElementsAre("PopupBuyBoosterPreCtrl"));
    driver->Tap("btnClose");
    Wait(0.6);
    EXPECT_THAT(Popups(), ElementsAre("PopupLevelStartCtrl")) << "closing the offer brings a new level start";
}

TEST_F(LevelStartPopupTest, TheWinStreakPanelsShowTheModeInForce)
{
    Config().winStreakMode = 0;
    Config().winStreakGoldLevel = {3, 5, 7, 10};
    Config().resetWinStreakGoldWhenMax = true;
    // Ten points reach the last tier exactly, and with the reset switched on the popup then shows
    // 0 and not 10.
    Progress().AddWinStreakPoint(10);
    OpenAt(20);
    EXPECT_TRUE(IsShown("objWinStreakGold"));
    EXPECT_FALSE(IsShown("objWinStreakTime"));
    EXPECT_EQ(TextOf("txtWinStreakPoint"), "0") << "a streak at the last tier starts over";
    // The time streak has its own count, untouched by the points added in the gold mode, so the
    // next part starts from 0.
    EXPECT_EQ(Progress().dataModel.winStreakTimePoint, 0);
    EXPECT_FALSE(IsShown("objReached"));
    CloseAll();

    Config().winStreakMode = 1;
    Config().winStreakTimeLevel = {1, 2, 3};
    // Two points reach the tiers at 1 and 2 but not the one at 3. Both reached tiers keep their
    // mark, while only the higher of them counts as running.
    Progress().AddWinStreakPoint(2);
    OpenAt(20);
    const auto& tiers = PopupLevelStartCtrl::Instance()->objWinStreakTime.listTier;
    ASSERT_EQ(tiers.size(), 3);
    EXPECT_TRUE(tiers[0]->objReached.IsActive());
    EXPECT_TRUE(tiers[1]->objReached.IsActive());
    EXPECT_FALSE(tiers[2]->objReached.IsActive());
    EXPECT_FALSE(tiers[0]->objRunning->IsActive());
    EXPECT_TRUE(tiers[1]->objRunning->IsActive()) << "only the tier in force is ticked";
    EXPECT_FALSE(tiers[2]->objRunning->IsActive());
    CloseAll();

    Config().winStreakMode = 2;
    OpenAt(20);
    EXPECT_FALSE(IsShown("objWinStreakGold")) << "a mode that is neither shows no streak";
    EXPECT_FALSE(IsShown("objWinStreakTime"));
}

TEST_F(LevelStartPopupTest, TheDifficultyHasItsMarkAndItsPlayButton)
{
    // The difficulty is written to the list entry before the popup opens. In every round exactly
    // one of the three play buttons is active, and a normal level has no mark.
    for (const DifficultLevel difficulty : MembersOf<DifficultLevel>()) {
        const auto index = CampaignListIndex(20, static_cast<int32_t>(Config().listLevel.size()));
        Config().listLevel[static_cast<size_t>(index)].difficultLevel = difficulty;
        OpenAt(20);
        const PopupLevelStartCtrl& popup = *PopupLevelStartCtrl::Instance();
        EXPECT_EQ(popup.iconLevelHard.IsActive(), difficulty == DifficultLevel::Hard);
        EXPECT_EQ(popup.btnLevelHard.IsActive(), difficulty == DifficultLevel::Hard);
        EXPECT_EQ(popup.iconLevelHardest.IsActive(), difficulty == DifficultLevel::Hardest);
        EXPECT_EQ(popup.btnLevelHardest.IsActive(), difficulty == DifficultLevel::Hardest);
        EXPECT_EQ(popup.btnPlay.IsActive(), difficulty == DifficultLevel::Normal);
        CloseAll();
    }
}

TEST_F(LevelStartPopupTest, NoButtonAnswersWhileThePopupOpens)
{
    Config().winStreakMode = 1;
    SetStock(BoosterPreIndex::X2Ticket, 3);
    // Cleared first, so that the check after the loop can tell whether the early tap on the item
    // picked it.
    SetBoosterPrePicked(BoosterPreIndex::X2Ticket, false);
    Progress().dataModel.levelSelected = 20;
    for (const std::string_view button : {"btnBoosterPre", "btnClose", "btnInfo", "btnPlay"}) {
        OpenPopup<PopupLevelStartCtrl>(false);
        // Shorter than the wait in OpenAt, which is why the popup is opened directly here: the tap
        // has to fall into the opening.
        Wait(0.1);
        driver->Tap(button);
        // Leaves time for a wrongly accepted tap to show its effect before the list of popups is
        // read.
        Wait(0.5);
        EXPECT_THAT(Popups(), ElementsAre("PopupLevelStartCtrl")) << button;
        CloseAll();
    }
    EXPECT_FALSE(IsBoosterPrePicked(BoosterPreIndex::X2Ticket));

    // The counterpart: the same info button does answer once the popup has finished opening.
    OpenPopup<PopupLevelStartCtrl>(false);
    Wait(0.3);
    driver->Tap("btnInfo");
    Wait(0.6);
    EXPECT_THAT(Popups(), ElementsAre("PopupWinStreakInfoCtrl"));
    driver->Tap("btnContinue");
    Wait(0.6);
    EXPECT_THAT(Popups(), ElementsAre("PopupLevelStartCtrl")) << "the information leads back to the level";
}

TEST_F(LevelStartPopupTest, PlayStartsTheLevelWithAHeartAndCloseLeavesItsBoard)
{
    const int32_t hearts = Wallet().dataModel.heart;
    // The hearts are remembered and taken away, then given back while the hearts' popup is still
    // open, so the second tap on play finds the same number as at the start.
    Wallet().ChangeHeart(-hearts);
    OpenAt(20);
    driver->Tap("btnPlay");
    Wait(0.5);
    EXPECT_THAT(Popups(), ElementsAre("PopupBuyHeartCtrl"));
    // Without a heart the tap must not have started the level behind the popup.
    EXPECT_FALSE(Progress().dataModel.isPlayLevel);

    // Closing the hearts' popup leads back to the level.
    Wallet().ChangeHeart(hearts);
    driver->Tap("btnClose");
    Wait(0.6);
    EXPECT_THAT(Popups(), ElementsAre("PopupLevelStartCtrl"));
    driver->Tap("btnPlay");
    Wait(1);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_TRUE(Progress().dataModel.isPlayLevel);
    EXPECT_TRUE(GameUIGameplayCtrl::Instance()->IsActive());
    EXPECT_FALSE(GameUIHomeCtrl::Instance()->IsActive());
    // The event counts levels from 1, so the selected index 20 is logged as 21.
    EXPECT_THAT(Events("level_start"), Contains(HasSubstr(R"("level":"21")")));

    // Over a board, as after a lost level, closing leaves the board for home.
    OpenAt(20);
    driver->Tap("btnClose");
    Wait(0.5);
    // Closing here switches both screens, whereas the same button in the hearts' popup above only
    // led back to the level start.
    EXPECT_FALSE(GameUIGameplayCtrl::Instance()->IsActive());
    EXPECT_TRUE(GameUIHomeCtrl::Instance()->IsActive());
}

TEST_F(LevelStartPopupTest, ANightmareChallengeShowsItsTitleAndStillPlaysTheCrazyOne)
{
    // Progress has to be recorded before the popup opens, since the check below expects no lock.
    Progress().SavePassLevel(49);
    OpenPopup<PopupLevelStartChallengeCtrl>(GameplayMode::ChallengeNightmare);
    Wait(0.3);
    EXPECT_TRUE(IsShown("lbLevelNightmare"));
    EXPECT_FALSE(IsShown("lbLevelCrazy"));
    EXPECT_FALSE(IsShown("objLock"));
    driver->Tap("btnLevelNightmare");
    Wait(0.5);
    EXPECT_THAT(Popups(), IsEmpty());
}

}
