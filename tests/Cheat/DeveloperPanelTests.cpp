/*
 * Presses the buttons of the developer panel by name and compares the managers' live data before
 * and after. The fixture starts the game at home with the panel switched on; Use opens the menu if
 * needed, scrolls to a button and taps it, and ExpectChanges repeats that for a table of buttons.
 * Other tests restart the game to see what the panel leaves on disk, and the last one checks the
 * device list without any game.
 */
#include "BaseGame/Common/GameServices.h"
#include "BaseGame/IaaIap/ADsManager.h"
#include "Cheat/CheatManager.h"
#include "Cheat/CheatUIController.h"
#include "Engine/Runtime.h"
#include "Engine/UI/ScrollView.h"
#include "Features/BattlePass/BattlePassManager.h"
#include "Features/EventSpin/EventSpinManager.h"
#include "Features/LevelRace/LevelRaceManager.h"
#include "Features/Ranking/RankingManager.h"
#include "Features/Roulette/RouletteManager.h"
#include "Features/Skins/SkinManager.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/GameplayController.h"
#include "Support/GameFixture.h"
#include "Tutorial/TutorialManager.h"

#include <span>

namespace YmoGames::Tests {

namespace {

// A button of the panel, what it changes, and by how much a press should change it.
struct ButtonCase {
    std::string_view button;
    std::function<int64_t()> count;
    int64_t change;
};

// The developer panel, worked through its own buttons as a developer would.
class DeveloperPanelTest : public GameFixture {
protected:
    void SetUp() override
    {
        // Written before the start, because the game reads the record while starting and the panel
        // would otherwise stay hidden from every test here.
        WriteRecord("CheatDbModel", R"({"showCheat":true})");
        StartAtHomeAfterAd(30);
    }

    static CheatUIController& Panel() { return *CheatUIController::Instance(); }

    void OpenMenu()
    {
        // The menu stays open between presses, so btnCheat is tapped only when it is closed. A
        // failing ASSERT leaves this helper alone, not the test that called it.
        if (!Panel().objMenuCheat.IsActiveSelf())
            driver->Tap("btnCheat");
        ASSERT_TRUE(Panel().objMenuCheat.IsActiveSelf());
    }

    // Scrolls the menu to the button and taps it.
    void Use(std::string_view button)
    {
        OpenMenu();
        const Object* found = Panel().GetObject().Find(button);
        ASSERT_TRUE(found) << button;
        Panel().GetObject().Find("listCheat")->Get<ScrollView>()->CenterOn(*found);
        // The step lets the list take up its new position before the tap, since a button that is
        // scrolled out of the window cannot be tapped.
        driver->Step();
        driver->Tap(button);
    }

    void ExpectChanges(std::span<const ButtonCase> cases)
    {
        // Takes a fresh count before every press, so the cases may build on each other and one
        // button may appear twice.
        for (const auto& [button, count, change] : cases) {
            const int64_t before = count();
            Use(button);
            EXPECT_EQ(count() - before, change) << button;
        }
    }

    void PlayLevel()
    {
        // Raises the unlock level far above the level 30 that the fixture starts with, so the win
        // streak stays locked. The wait then gives the board time to start running.
        TutorialManager::Instance()->configModel.levelUnlockWinStreak = 1000;
        GameUIGameplayCtrl::Instance()->PlayCampaign();
        Wait(3);
    }

    static GameplayController& Board() { return *GameplayController::Instance(); }
};

}

TEST_F(DeveloperPanelTest, TheWalletAndBoosterButtonsChangeTheStockByTheirAmounts)
{
    // A reference, not a copy: the counters below have to see the wallet as it is after each
    // press.
    const CurrencyDbModel& stock = Wallet().dataModel;
    const ButtonCase cases[] = {
        {"CheatGold10000", [&] { return stock.gold; }, 10000},
        {"CheatGold-1000", [&] { return stock.gold; }, -1000},
        {"CheatTicket1000", [&] { return stock.ticket; }, 1000},
        {"CheatHeart-1", [&] { return stock.heart; }, -1},
        {"CheatBoosterTime10", [&] { return stock.listBooster[0]; }, 10},
        {"CheatBoosterJump-1", [&] { return stock.listBooster[1]; }, -1},
        {"CheatBoosterArea1", [&] { return stock.listBooster[2]; }, 1},
        {"CheatBoosterPreX2Ticket10", [&] { return stock.listBoosterPre[0]; }, 10},
        {"CheatBoosterPreTime1", [&] { return stock.listBoosterPre[1]; }, 1},
        {"CheatBoosterPreJump-1", [&] { return stock.listBoosterPre[2]; }, -1},
    };
    Wallet().ChangeGold(5000, CurrencyUsePos::tool_cheat);
    Wallet().ChangeTicket(50);
    ExpectChanges(cases);
    EXPECT_THAT(Events("coin_earn"), Contains(HasSubstr(R"("placement":"tool_cheat")")));

    // Endless hearts run from now on, and more of them add to what is left.
    Use("CheatHeartTime600");
    const int64_t endless = stock.heartEndlessTime;
    Use("CheatHeartTime3600");
    // Both values are end times. Extending from the old end makes the difference exactly 3600,
    // however many frames pass between the presses; counting from the present would not.
    EXPECT_EQ(stock.heartEndlessTime - endless, 3600);
}

TEST_F(DeveloperPanelTest, TheLevelFieldSetsTheNextLevelCountedFromOne)
{
    const std::pair<std::string_view, int32_t> entries[] = {{"37", 36}, {"1", 0}, {"0", 0}, {"x7", 0}, {"", 0}};
    for (const auto& [typed, expected] : entries) {
        Use("txtLevelInput");
        // Clears the field first, as it may still hold the entry of the round before. Four
        // backspaces are enough for the entries used here.
        driver->Type("\b\b\b\b");
        driver->Type(typed);
        Use("btnSetLevel");
        EXPECT_EQ(Progress().dataModel.levelSelected, expected) << typed;
        // The highest level follows the typed one downwards too: after 37 it is 36, and after 1 it
        // is back at 0.
        EXPECT_EQ(Progress().dataModel.levelHighest, expected) << typed;
    }
}

TEST_F(DeveloperPanelTest, WinLoseAndTimeActOnlyOnARunningLevel)
{
    // No level is running yet, so these three presses must have no effect. The wait gives a
    // delayed popup or level change time to show up.
    Use("btnWinGameplay");
    Use("btnLoseGameplay");
    Use("AddTimeGameplay60");
    Wait(1);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(Progress().dataModel.levelHighest, 30);

    PlayLevel();
    ASSERT_TRUE(Board().GameplayRunning());
    // Whole seconds are read on both sides of the press, so the sum is exact only if no second is
    // counted off in between.
    const int32_t timeLeft = Board().TimeLeft();
    Use("AddTimeGameplay60");
    EXPECT_EQ(Board().TimeLeft(), timeLeft + 60);
    Use("CheatBoosterTime1");
    Use("btnLoseGameplay");
    driver->Tap("btnCloseMenu");
    Wait(3);
    EXPECT_THAT(Popups(), Contains("PopupTimeOutCtrl"));
    EXPECT_TRUE(Board().GameplayRunning()) << "the extension that the player may buy is gone";

    // The time-out popup has to go first; the level behind it is still running and can therefore
    // still be won. The long wait covers everything between the win and the new highest level.
    PopupController::Instance()->CloseAll();
    Wait(0.5);
    Use("btnWinGameplay");
    Wait(10);
    EXPECT_EQ(Progress().dataModel.levelHighest, 31);
}

TEST_F(DeveloperPanelTest, TheLeagueButtonsAddPointsAndMoveItsWeek)
{
    const RankingDbModel& league = RankingManager::Instance()->dataModel;
    int runs = 0;
    const Tracked listener;
    RankingManager::Instance()->AddCallbackRanking(listener, [&] { ++runs; });
    // Drops any call made while the listener was being added, so that the 2 expected below stands
    // for the two presses alone: one for the points and one for the week.
    runs = 0;

    const int32_t points = league.curPoint;
    Use("CheckRankPoint1000");
    EXPECT_EQ(league.curPoint, points + 1000);

    const int64_t start = league.startTime;
    const int64_t end = league.endTime;
    Use("CheckRankTime-1");
    // 604800 seconds are seven days. Start and end move together, so the league's week keeps its
    // length.
    EXPECT_EQ(league.startTime, start - 604800);
    EXPECT_EQ(league.endTime, end - 604800);
    EXPECT_EQ(runs, 2);
    Wait(0.1);
    EXPECT_EQ(ReadRecord("RankingDbModel")["endTime"], Json(end - 604800));
}

TEST_F(DeveloperPanelTest, TheEventButtonsFeedTheRouletteTheRaceThePassAndTheWheel)
{
    const RouletteDbModel& roulette = RouletteManager::Instance()->dataModel;
    const BattlePassDbModel& pass = BattlePassManager::Instance()->dataModel;
    const EventSpinDbModel& wheel = EventSpinManager::Instance()->dataModel;
    const LevelRaceDbModel& race = LevelRaceManager::Instance()->dataModel;
    // The race and the pass are made active before their buttons are pressed. ASSERT stops the
    // test here if either refuses, as the counts below would then mean little.
    ASSERT_TRUE(BattlePassManager::Instance()->SeasonActivePass());
    ASSERT_TRUE(LevelRaceManager::Instance()->StartNewRace(false));
    // The spin point button comes twice to show that it adds to the counter; a press that merely
    // set it to 1 would pass the first time and fail the second.
    const ButtonCase cases[] = {
        {"AddSpinTicket5", [&] { return roulette.spinBonus; }, 5},
        {"btnAddSpinPoint", [&] { return roulette.spinBonusCounter; }, 1},
        {"btnAddSpinPoint", [&] { return roulette.spinBonusCounter; }, 1},
        {"AddLevelRacePoint5", [&] { return race.racePoint; }, 5},
        {"AddBattlePassPoint10", [&] { return pass.levelPoint; }, 10},
        {"btnAddBattlePassLevel", [&] { return pass.levelCompleted; }, 1},
        {"AddBattlePassBank100", [&] { return pass.bankPoint; }, 100},
        {"AddEventSpinTicket10", [&] { return wheel.spinTicket; }, 10},
        {"AddEventSpinPoint100", [&] { return wheel.rewardPoint; }, 100},
    };
    ExpectChanges(cases);
}

TEST_F(DeveloperPanelTest, TheAdSwitchesAreKeptAndARewardNeedsNoAdWhileItsSwitchIsOn)
{
    OpenMenu();
    EXPECT_FALSE(Panel().tickSkipRwADs.IsOn());
    Use("tickSkipItADs");
    Use("tickSkipRwADs");
    EXPECT_TRUE(Panel().tickSkipItADs.IsOn());
    EXPECT_TRUE(CheatManager::Instance()->dataModel.skipRwAd);
    Wait(0.1);
    EXPECT_EQ(ReadRecord("CheatDbModel").Dump(), R"({"showCheat":true,"skipItAd":true,"skipRwAd":true})");

    // With both ad sources failing to load, the payment can only come from the switch. It is
    // checked without a wait, so it has to arrive within the call.
    outages["mediation.load/Rewarded"] = {};
    outages["mobileAds.load"] = {};
    int payments = 0;
    ADsManager::Instance()->ShowRewarded(AdsPos::roulette, [&] { ++payments; });
    EXPECT_EQ(payments, 1);
    Wait(0.1);
    EXPECT_EQ(TextOf("txtMsg"), "(not shown)");

    Use("tickSkipRwADs");
    EXPECT_FALSE(CheatManager::Instance()->dataModel.skipRwAd);
}

TEST_F(DeveloperPanelTest, UnlockingAllSkinsOwnsEveryOneAndEndsTheBuild)
{
    Use("btnUnlockAllSkin");
    const SkinDbModel& skins = SkinManager::Instance()->dataModel;
    for (const auto* owned : {&skins.listSkinCinemaStatus, &skins.listSkinChairStatus, &skins.listSkinGroundStatus,
                              &skins.listSkinHumanStatus}) {
        // Each(true) also holds for an empty list, so the list must be shown to have entries
        // first.
        ASSERT_FALSE(owned->empty());
        EXPECT_THAT(*owned, testing::Each(true));
    }
    // An index of -1 means that no cinema is being built, and the progress list has to be emptied
    // along with it.
    EXPECT_EQ(skins.cinemaBuildIndex, -1);
    EXPECT_THAT(skins.cinemaBuildProgress, IsEmpty());
    Wait(0.1);
    EXPECT_EQ(ReadRecord("SkinDbModel")["cinemaBuildIndex"], Json(-1));
    EXPECT_THAT(Events("skin_unlocked"), IsEmpty());
}

// Gold still flying to its counter is paid before the reset, so that it cannot land on the first-run records.
TEST_F(DeveloperPanelTest, TheResetEndsTheGameWithFirstRunRecordsOnDiskAndInTheCloudAndKeepsThePanel)
{
    Use("CheatGold10000");
    // The last argument makes the gold fly to its counter, so it is not in the wallet after one
    // step. That leaves the 777 pending at the moment of the reset.
    GameManager::Instance()->ClaimItem({{ItemType::Gold, 777}}, CurrencyUsePos::tool_cheat, true);
    driver->Step();
    ASSERT_EQ(Wallet().dataModel.gold, 10000) << "the gold is meant to be still in the air";

    Use("btnResetData");
    // The reset takes an unknown number of frames, so this polls for up to ten seconds of game
    // time and stops as soon as the game asks to quit.
    for (int tenths = 0; tenths < 100 && !driver->GetRuntime().WantsToQuit(); ++tenths)
        Wait(0.1);
    ASSERT_TRUE(driver->GetRuntime().WantsToQuit());
    // The files are read only after the shutdown, so a late save of the old values would be caught
    // as well.
    Quit();

    const Json currency = ReadRecord("CurrencyDbModel");
    EXPECT_EQ(currency["gold"].Dump(), "0");
    EXPECT_THAT(ReadFile(CloudPath("CurrencyCloudModel")), HasSubstr(R"("g":0,)"));
    EXPECT_EQ(ReadRecord("GameplayDbModel")["levelHighest"].Dump(), "0");
    EXPECT_THAT(ReadFile(CloudPath("GameplayCloudModel")), HasSubstr(R"("lh":0,)"));
    EXPECT_EQ(ReadRecord("CheatDbModel")["showCheat"], Json(true));

    Start();
    EXPECT_EQ(Wallet().dataModel.gold, 0);
    EXPECT_TRUE(Panel().objCheat.IsActiveSelf());
}

TEST_F(DeveloperPanelTest, HidingThePanelLastsAndTheFrameRateShowsWhileItIsOn)
{
    // The counter needs a full second of frames before it has a rate to show.
    Wait(1);
    EXPECT_EQ(Panel().txtFps.GetText(), "60");
    Use("btnHideCheat");
    EXPECT_FALSE(Panel().objCheat.IsActiveSelf());
    EXPECT_FALSE(Panel().objDebug.IsActiveSelf());
    // SetUp does not run again, so the panel can stay hidden only because hiding it was saved.
    StartAtHomeAfterAd(30);
    EXPECT_FALSE(Panel().objCheat.IsActiveSelf());
}

TEST_F(DeveloperPanelTest, ADeviceOnTheListShowsThePanelAtEveryStartUntilItIsHidden)
{
    Use("btnHideCheat");
    const std::string device = Services().device.UniqueIdentifier();
    // The doubled braces are literal ones to fmt, which leaves {"developerDevices":["..."]} with
    // the device's own identifier inside. The game picks the file up at its next start.
    folder.Write("config/settings.json", fmt::format(R"({{"developerDevices":["{}"]}})", device));
    StartAtHomeAfterAd(30);
    EXPECT_TRUE(Panel().objCheat.IsActiveSelf());
    EXPECT_FALSE(Panel().objMenuCheat.IsActiveSelf());

    // Hiding works for the running game, but a listed device brings the panel back at the next
    // start, whatever was saved.
    Use("btnHideCheat");
    EXPECT_FALSE(Panel().objCheat.IsActiveSelf());
    StartAtHomeAfterAd(30);
    EXPECT_TRUE(Panel().objCheat.IsActiveSelf());
}

TEST(DeveloperDeviceTest, OnlyAListedNonEmptyIdentifierMatchesExactly)
{
    const std::string id = "0123456789abcdef0123456789abcdef";
    EXPECT_TRUE(CheatUIController::IsDeveloperDevice(id, {"ffff", id}));
    EXPECT_FALSE(CheatUIController::IsDeveloperDevice(id, {}));
    EXPECT_FALSE(CheatUIController::IsDeveloperDevice("0123456789ABCDEF0123456789ABCDEF", {id}));
    // The empty identifier equals the first entry of the list and must be refused all the same, or
    // a device without one would match.
    EXPECT_FALSE(CheatUIController::IsDeveloperDevice("", {"", id}));
}

}
