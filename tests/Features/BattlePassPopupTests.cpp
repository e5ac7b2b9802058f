/*
 * Drives the battle pass popup through taps and checks what it shows against the manager's record
 * and the wallet. A test writes a record, starts the game on it and opens the popup from the home
 * screen; after that it taps a control or rewrites the live record through SetRecord, whose
 * callback makes the popup follow. The record has to be written before the start for the game to
 * come up in that state. Waits stand between a tap and its checks wherever a popup has to open or
 * rewards have to arrive first.
 */
#include "Engine/UI/Slider.h"
#include "Features/BattlePass/BattlePassManager.h"
#include "Features/BattlePass/PopupBattlePassBuyPassCtrl.h"
#include "GameUI/GameUIController.h"
#include "GameUI/PopupController.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

// A season id is the year times 100 plus the month. The fixture's clock stands in June 2026, which
// makes June the running season and May an ended one.
constexpr int32_t June = 202606;
constexpr int32_t May = 202605;

class BattlePassPopupTest : public GameFixture {
protected:
    // Can be called again within a test: the game then starts anew on the record just written.
    void StartWithPass(const std::string& record)
    {
        WriteRecord("BattlePassDbModel", record);
        StartAtHomeAfterAd(19);
    }

    // A failed ASSERT leaves just this helper, so the test body would carry on without the popup.
    void OpenPass()
    {
        driver->Tap("btnBattlePass");
        Wait(1.2);
        ASSERT_THAT(Popups(), ElementsAre("PopupBattlePassCtrl"));
    }

    // Puts the record in that state, as another device might have left it, and lets the popup follow.
    static void SetRecord(int32_t season, int32_t completed, bool passActive, int32_t bank, bool claimed)
    {
        BattlePassManager& pass = *BattlePassManager::Instance();
        BattlePassDbModel& data = pass.dataModel;
        // levelPoint and the temp fields stay as they were. The claim lists cover all 30 steps, so
        // claimed = false with completed = 3 leaves the first three free rewards waiting.
        data.curSeason = season;
        data.levelCompleted = completed;
        data.passActive = passActive;
        data.bankPoint = bank;
        data.listFreeReward.assign(30, claimed);
        data.listPassReward.assign(30, claimed);
        pass.InvokeCallbackData();
    }

    // The name has to belong to an object under the game UI that carries a Slider, since both
    // lookups are dereferenced.
    static Slider& SliderOf(std::string_view name)
    {
        return *GameUIController::Instance()->GetObject().Find(name)->Get<Slider>();
    }

    static BattlePassManager& Pass() { return *BattlePassManager::Instance(); }
};

}

// Whatever state an ended season is in, one button leads on, and at the end of them Finish is there.
TEST_F(BattlePassPopupTest, TheButtonsFollowTheSeasonAndAlwaysLeadToFinish)
{
    StartWithPass(R"({"curSeason":202606})");
    OpenPass();
    // shown has to keep the order in which the loop below asks for the names, because the two
    // vectors are compared element by element.
    struct Case {
        const char* state;
        int32_t season, completed;
        bool passActive;
        int32_t bank;
        bool claimed;
        std::vector<std::string> shown;
    };
    // Once a season has ended, rewards come before the bank and the bank before Finish: 500 in the
    // bank shows btnClaimAll while rewards wait, and btnClaimBank after that. Without the pass,
    // 400 in the bank is passed over and Finish shows at once.
    const std::vector<Case> cases{
        {"running", June, 3, false, 0, true, {"txtTapClose"}},
        {"running with a reward waiting", June, 3, false, 0, false, {"txtTapClose"}},
        {"every step done, one waiting", June, 30, false, 0, false, {"btnClaimAll"}},
        {"ended, a reward waiting", May, 3, true, 500, false, {"btnClaimAll"}},
        {"ended, the bank to open", May, 3, true, 500, true, {"btnClaimBank", "txtTapClose"}},
        {"ended with the pass, bank empty", May, 3, true, 0, true, {"btnFinish"}},
        {"ended without the pass", May, 3, false, 0, true, {"btnFinish"}},
        {"ended, no pass but gold in the bank", May, 3, false, 400, true, {"btnFinish"}},
    };
    // The popup stays open from case to case, so a button left over from the case before would
    // turn up in shown.
    for (const Case& c : cases) {
        SetRecord(c.season, c.completed, c.passActive, c.bank, c.claimed);
        Wait(0.1);
        std::vector<std::string> shown;
        for (const char* name : {"btnClaimAll", "btnClaimBank", "btnFinish", "txtTapClose"})
            if (IsShown(name))
                shown.emplace_back(name);
        EXPECT_EQ(shown, c.shown) << c.state;
    }
}

TEST_F(BattlePassPopupTest, TheTrackAndTheStepShowHowFarTheSeasonHasCome)
{
    StartWithPass(R"({"curSeason":202606,"levelPoint":30})");
    OpenPass();
    Slider& track = SliderOf("sliderLevelProgress");
    // The 30 points appear in txtPoint alone; the track stays at 0 while no step is done.
    EXPECT_EQ(track.Value(), 0);
    EXPECT_EQ(track.NormalizedValue(), 0);
    EXPECT_EQ(TextOf("txtLevel"), "1");
    EXPECT_EQ(TextOf("txtPoint"), "30/100");
    EXPECT_THAT(TextOf("txtTime"), HasSubstr("13d11h"));

    SetRecord(June, 1, false, 0, false);
    // The track is 44 long, not 30: one finished step puts it at 7 of 44, about 0.16.
    EXPECT_EQ(track.Value(), 7);
    EXPECT_FLOAT_EQ(track.NormalizedValue(), 7.f / 44);
    SetRecord(June, 30, false, 0, true);
    EXPECT_EQ(track.NormalizedValue(), 1);
    EXPECT_EQ(TextOf("txtLevel"), "30");
    EXPECT_EQ(TextOf("txtPoint"), "MAX");
    EXPECT_EQ(SliderOf("sliderPoint").NormalizedValue(), 1);

    SetRecord(May, 30, false, 0, true);
    EXPECT_EQ(TextOf("txtTime"), "The season has ended");
}

TEST_F(BattlePassPopupTest, TheBankPaysItsGoldExactlyInThirtyCoins)
{
    // 1000 does not divide by 30 (33 each leaves 10 over) and 20 is less than one gold a coin, yet
    // both have to arrive in full through 30 events.
    for (const int32_t bank : {1000, 20}) {
        WriteRecord("CurrencyDbModel", R"({"gold":0})");
        StartWithPass(fmt::format(R"({{"curSeason":202605,"passActive":true,"bankPoint":{}}})", bank));
        OpenPass();
        // Counted before the tap, so that only this payout's events are compared.
        const size_t earned = Events("coin_earn").size();
        ASSERT_TRUE(IsShown("btnClaimBank"));
        driver->Tap("btnClaimBank");
        // The bank is empty as soon as the button is tapped, while the gold is checked after the
        // coins have had time to land.
        EXPECT_EQ(Pass().dataModel.bankPoint, 0);
        EXPECT_FALSE(IsShown("btnClaimBank"));
        EXPECT_TRUE(IsShown("objBonusBankEndSeason"));
        EXPECT_TRUE(IsShown("btnFinish"));
        Wait(4);
        EXPECT_EQ(Wallet().dataModel.gold, bank);
        EXPECT_EQ(Events("coin_earn").size(), earned + 30);
    }
}

TEST_F(BattlePassPopupTest, FinishBeginsTheCurrentSeasonInPlace)
{
    // The three finished steps are claimed and the bank is empty, so Finish is there at once. The
    // 130 points held for June pay for its first step at 100, which leaves one step done and
    // "30/100".
    StartWithPass(R"({"curSeason":202605,"levelCompleted":3,"passActive":true,"tempSeason":202606,"tempPoint":130,)"
                  R"("listFreeReward":[true,true,true],"listPassReward":[true,true,true]})");
    OpenPass();
    driver->Tap("btnFinish");
    Wait(1.5);
    EXPECT_THAT(Popups(), ElementsAre("PopupBattlePassCtrl"));
    EXPECT_EQ(Pass().dataModel.curSeason, June);
    EXPECT_EQ(Pass().dataModel.levelCompleted, 1);
    EXPECT_FALSE(Pass().dataModel.passActive);
    EXPECT_EQ(TextOf("txtPoint"), "30/100");
    EXPECT_TRUE(IsShown("btnBuyPass"));
    EXPECT_TRUE(IsShown("txtTapClose"));
    EXPECT_FALSE(IsShown("btnFinish"));
}

TEST_F(BattlePassPopupTest, ABundleIsListedUntilItsStepIsDoneAndThenClaimed)
{
    WriteRecord("CurrencyDbModel", R"({"gold":0,"ticket":0})");
    StartWithPass(R"({"curSeason":202606,"levelCompleted":4})");
    OpenPass();
    // Reward buttons count from 0: with four steps done, button 4 belongs to the fifth step, so
    // the tap lists the bundle and claims nothing.
    driver->Tap("btnFreeRw4");
    Wait(0.3);
    EXPECT_THAT(Popups(), ElementsAre("PopupBattlePassCtrl", "PopupRewardInfoCtrl"));
    EXPECT_FALSE(Pass().dataModel.listFreeReward[4]);
    driver->Tap("txtPoint");
    Wait(0.5);

    SetRecord(June, 5, false, 0, false);
    driver->Tap("btnFreeRw4");
    EXPECT_TRUE(Pass().dataModel.listFreeReward[4]);
    // A second tap must not pay again. The wallet began at 0, so 90 gold and 14 tickets are one
    // bundle; two would make 180 and 28.
    driver->Tap("btnFreeRw4");
    Wait(3);
    EXPECT_EQ(Wallet().dataModel.gold, 90);
    EXPECT_EQ(Wallet().dataModel.ticket, 14);
}

TEST_F(BattlePassPopupTest, TheInfoOpensOnlyWhileNoButtonClosesTheSeason)
{
    // No step is done and there is no pass, so the ended season goes straight to Finish, and the
    // info button does nothing.
    StartWithPass(R"({"curSeason":202605})");
    OpenPass();
    ASSERT_TRUE(IsShown("btnFinish"));
    driver->Tap("btnInfo");
    Wait(0.5);
    EXPECT_THAT(Popups(), ElementsAre("PopupBattlePassCtrl"));

    SetRecord(June, 0, false, 0, false);
    driver->Tap("btnInfo");
    Wait(1);
    EXPECT_THAT(Popups(), ElementsAre("PopupBattlePassCtrl", "PopupBattlePassInfoCtrl"));
    EXPECT_TRUE(IsShown("objInfo3"));
    driver->Tap("btnOk");
    Wait(0.6);
    EXPECT_THAT(Popups(), ElementsAre("PopupBattlePassCtrl"));
}

// The pass is granted, not sold: its button gives it and its hearts once, and an owner sees only the marker.
TEST_F(BattlePassPopupTest, ThePassButtonGrantsThePassAndItsHeartsOnce)
{
    StartWithPass(R"({"curSeason":202606,"levelCompleted":2})");
    OpenPass();
    ASSERT_EQ(Wallet().dataModel.heart, 5);
    driver->Tap("btnBuyPass");
    Wait(0.6);
    driver->Tap("btnActivePass");
    // The button goes at once, before the hearts have arrived, so it cannot be tapped twice.
    EXPECT_FALSE(IsShown("btnActivePass"));
    Wait(3);
    EXPECT_THAT(Popups(), ElementsAre("PopupBattlePassCtrl"));
    EXPECT_TRUE(Pass().dataModel.passActive);
    EXPECT_TRUE(Wallet().dataModel.heartExtra);
    EXPECT_EQ(Wallet().dataModel.heart, 8);
    EXPECT_FALSE(IsShown("btnBuyPass"));
    EXPECT_TRUE(IsShown("objPassActive"));
    EXPECT_TRUE(IsShown("notifyPassRw"));

    // An owner no longer has btnBuyPass, so the popup is opened directly.
    OpenPopup<PopupBattlePassBuyPassCtrl>();
    Wait(0.6);
    EXPECT_TRUE(IsShown("btnPassActive"));
    EXPECT_FALSE(IsShown("btnActivePass"));
    // Takes the hearts from 8 to 5, so that a second grant would show.
    Wallet().ChangeHeart(-3);
    EXPECT_FALSE(BattlePassManager::Instance()->SeasonActivePass());
    EXPECT_EQ(Wallet().dataModel.heart, 5);
}

}
