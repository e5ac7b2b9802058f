/*
 * Tests the prize wheel from the draw up to the popup. The draw is checked by statistics with a
 * fixed seed, while the popup tests use a remote wheel on which one slot can win, so the landing
 * slot and the payment are known beforehand. A tap takes the spin that is next in line: free,
 * bonus, then ad. The wheel turns for SpinTime, and the spin is booked and the prize paid once it
 * stops, which is why tests wait for TurnTime and a little more before they look at the wallet.
 * The spin count belongs to a local day, so several tests cross midnight.
 */
#include "Drive/BoardView.h"
#include "Engine/Core/Strings.h"
#include "Features/Roulette/PopupRouletteCtrl.h"
#include "Features/Roulette/RoulettePrizeRule.h"
#include "GameUI/GameUIController.h"
#include "Gameplay/GameplayController.h"
#include "Support/GameFixture.h"
#include "Support/TimeZone.h"
#include "Tutorial/TutorialManager.h"

#include <cmath>

namespace YmoGames::Tests {

namespace {

constexpr int64_t Day = 24 * 60 * 60;
// A little longer than the turn itself, so that the wheel has stopped when the wait is over.
constexpr double TurnTime = PopupRouletteCtrl::SpinTime + 0.2;

RouletteItemCfModel Prize(int32_t index, float rate, ItemType type, int64_t value = 1)
{
    return {.index = index, .rate = rate, .rwItem = {type, value}};
}

// Eight slots, of which only the one named pays: the draw is then known, and so is what lands.
std::string OnlyPrize(size_t slot, ItemType type, int32_t value)
{
    RouletteCfModel config;
    // The other slots have rate 0 and hold gold from 10 to 17, so a prize taken from the wrong
    // slot would show up as a change in gold or a wrong amount.
    for (int32_t place = 0; place < 8; ++place)
        config.listRouletteItem.push_back(Prize(place, 0, ItemType::Gold, 10 + place));
    config.listRouletteItem[slot] = Prize(static_cast<int32_t>(slot), 100, type, value);
    return WriteJson(config.ToJson()).Dump();
}

class RouletteTest : public GameFixture {
protected:
    static RouletteManager& Roulette() { return *RouletteManager::Instance(); }
    static const RouletteDbModel& Spins() { return Roulette().dataModel; }
    static PopupRouletteCtrl& Popup()
    {
        return *GameUIController::Instance()->GetObject().Find("PopupRouletteCtrl")->Get<PopupRouletteCtrl>();
    }

    static std::string SlotText(size_t slot)
    {
        // Slots are numbered from zero, like the prizes in the configuration.
        const Object& cell = *GameUIController::Instance()->GetObject().Find(fmt::format("slot{}", slot));
        return cell.Find("txtValue")->Get<Text>()->GetText();
    }

    static bool BadgeShown()
    {
        return GameUIController::Instance()->GetObject().Find("btnRoulette")->Find("notify")->IsActive();
    }

    void OpenByButton()
    {
        driver->Tap("btnRoulette");
        Wait(0.6);
        ASSERT_THAT(Popups(), ElementsAre("PopupRouletteCtrl"));
    }

    // Moves the clock on to that many seconds before the next local midnight.
    void BeforeMidnight(int64_t seconds)
    {
        const YmoUtils::LocalTime now = ToLocalTime(driver->Now());
        // The end of the day is its last second, so one is added to reach midnight. At 12:00:00
        // with seconds = 1 this is 43'199 + 1 - 1, which lands on 23:59:59.
        driver->MoveClock(static_cast<double>((YmoUtils::GetEndOfDayLocal(now) - now).count() + 1 - seconds));
    }

    // Starts the spin a moment before midnight, with spinToday at that on the old day.
    void SpinOverMidnight(std::string_view face, int32_t spinToday)
    {
        SetRemote({{"spin_config", OnlyPrize(4, ItemType::Ticket, 30)}});
        // Day 168 of 2026 is 17 June, the day on which the fixture starts, so spinToday is taken
        // as today's count and not reset on loading.
        WriteRecord("RouletteDbModel", fmt::format(R"({{"year":2026,"dayOfYear":168,"spinToday":{}}})", spinToday));
        StartAtHomeAfterAd(4);
        OpenByButton();
        const bool isAd = face == "objAdSpin";
        // The free spin is tapped two seconds before midnight, so it begins on the old day and
        // stops on the new one. With an ad one second is left, so that midnight comes while the ad
        // is handled.
        BeforeMidnight(isAd ? 1 : 2);
        const int32_t tickets = Wallet().dataModel.ticket;
        driver->Tap(face);
        if (isAd)
            CloseAd();
        Wait(TurnTime + 3);
        EXPECT_EQ(Wallet().dataModel.ticket, tickets + 30);
        // The spin was booked for the day on which it began. Had it counted for the new day,
        // spinToday would be 0 and the free spin gone.
        EXPECT_EQ(Spins().spinToday, -1);
        EXPECT_TRUE(IsShown("objFreeSpin"));
    }
};

}

// A fixed seed makes the draw the same on every run, so the bound below can be tight and still never fail by chance:
// it is about five standard errors at this many draws.
TEST(RoulettePrizeRule, EachPrizeComesUpAsOftenAsItsShareOfThePrizesThatCanBeWon)
{
    // The rates add up to 100, the first four of them to 58, and without the two boosters (12 and
    // 10) 78 remain. These are the totals of the three cases.
    const std::vector prizes{
        Prize(0, 22, ItemType::Gold),     Prize(1, 12, ItemType::BoosterTime), Prize(2, 16, ItemType::Ticket),
        Prize(3, 8, ItemType::HeartTime), Prize(4, 14, ItemType::Gold),        Prize(5, 10, ItemType::BoosterJump),
        Prize(6, 13, ItemType::Ticket),   Prize(7, 5, ItemType::Gold),
    };
    const auto any = [](ItemType) { return true; };
    const auto noBoosters = [](ItemType type) {
        return type != ItemType::BoosterTime && type != ItemType::BoosterJump;
    };
    const std::vector<RouletteItemCfModel> sixty(prizes.begin(), prizes.begin() + 4);

    struct Case {
        const char* name;
        const std::vector<RouletteItemCfModel>& prizes;
        PrizeFilter filter;
        float total;
    };
    for (const Case& draw : {Case{"all eight", prizes, any, 100}, Case{"rates that add up to 58", sixty, any, 58},
                             Case{"boosters out of reach", prizes, noBoosters, 78}}) {
        SCOPED_TRACE(draw.name);
        constexpr int Draws = 200'000;
        // Seeded anew for each case, so that a case gives the same counts whatever ran before it.
        Random random(7);
        std::vector<int> counts(draw.prizes.size());
        for (int turn = 0; turn < Draws; ++turn)
            ++counts.at(DrawPrize(draw.prizes, draw.filter, random).value());
        for (size_t slot = 0; slot < draw.prizes.size(); ++slot) {
            const bool canWin = draw.filter(draw.prizes[slot].rwItem.type);
            // The share is taken of what can be won: slot 0 with rate 22 is expected at 0.22 of
            // all eight, about 0.379 of 58 and about 0.282 of 78. A slot that the filter refuses
            // is expected at 0.
            const double expected = canWin ? draw.prizes[slot].rate / draw.total : 0;
            EXPECT_NEAR(static_cast<double>(counts[slot]) / Draws, expected, 0.005) << "slot " << slot;
        }
    }
}

TEST(RoulettePrizeRule, AWheelWithNothingToWinDrawsNothing)
{
    Random random(1);
    const std::vector boosters{Prize(0, 50, ItemType::BoosterArea), Prize(1, 50, ItemType::BoosterPreJump)};
    // Two ways to have nothing to win: the filter refuses prizes that have a rate, and below, the
    // filter accepts prizes whose rates are zero. Both yield an empty result rather than a slot.
    EXPECT_FALSE(DrawPrize(boosters, [](ItemType) { return false; }, random));
    const std::vector weightless{Prize(0, 0, ItemType::Gold), Prize(1, 0, ItemType::Ticket)};
    EXPECT_FALSE(DrawPrize(weightless, [](ItemType) { return true; }, random));
}

TEST_F(RouletteTest, BoostersAreWonOnlyOnceTheLevelThatBringsThemInIsPassed)
{
    StartAtHome();
    const int32_t area = TutorialManager::Instance()->configModel.levelUnlockBoosterArea;
    // The level is compared with the one that brings the booster in: one below it is still refused
    // and the level itself is enough.
    EXPECT_FALSE(CanWinPrize(ItemType::BoosterArea, area - 2));
    EXPECT_FALSE(CanWinPrize(ItemType::BoosterArea, area - 1));
    EXPECT_TRUE(CanWinPrize(ItemType::BoosterArea, area));
    const int32_t jump = TutorialManager::Instance()->configModel.levelUnlockBoosterPreJump;
    EXPECT_FALSE(CanWinPrize(ItemType::BoosterPreJump, jump - 1));
    EXPECT_TRUE(CanWinPrize(ItemType::BoosterPreJump, jump));
    EXPECT_TRUE(CanWinPrize(ItemType::Gold, 0));
}

TEST_F(RouletteTest, ADayHasOneFreeSpinAndTwoAdSpinsWhileBonusSpinsLastAcrossDays)
{
    StartAtHome();
    // spinToday is -1 while the free spin is unused, 0 once it is taken, and rises by one with
    // each ad spin. Bonus spins leave it alone.
    EXPECT_EQ(Spins().spinToday, -1);
    const LocalDay today = Roulette().SpinDay();
    std::vector<std::optional<SpinKind>> taken;
    Roulette().ChangeSpinBonus(1);
    for (int spin = 0; spin < 5; ++spin) {
        taken.push_back(Roulette().NextSpin());
        // The fifth time no spin is left, so there is nothing to book.
        if (taken.back())
            Roulette().BookSpin(*taken.back(), today);
    }
    EXPECT_THAT(taken, ElementsAre(SpinKind::Free, SpinKind::Bonus, SpinKind::Ad, SpinKind::Ad, std::nullopt));
    // From -1, one free and two ad spins lead to 2. The bonus spin in between did not count.
    EXPECT_EQ(Spins().spinToday, 2);
    EXPECT_FALSE(Roulette().hasNotify);
    EXPECT_FALSE(Roulette().hasNotifyAd);

    // A spin ticket is a bonus spin, whatever pays it.
    Manager().ClaimItem({{ItemType::SpinTicket, 2}}, CurrencyUsePos::daily_quest, false);
    EXPECT_EQ(Spins().spinBonus, 2);
    // The bonus spins alone bring the badge back, although the spins of the day are used up.
    EXPECT_TRUE(Roulette().hasNotify);
}

TEST_F(RouletteTest, TheFreeSpinComesBackOnEachLaterDayWhetherTheGameRunsOrNot)
{
    // With this zone the day changes at midnight in Berlin and not at midnight UTC.
    TimeZoneScope zone("Europe/Berlin");
    StartAtHome();
    Roulette().BookSpin(SpinKind::Free, Roulette().SpinDay());
    Roulette().ChangeSpinBonus(3);
    Roulette().ChangeSpinBonusCounter(7);
    ASSERT_EQ(Spins().spinToday, 0);

    // Running past midnight: within about a second.
    BeforeMidnight(1);
    // Half a second before midnight nothing may change yet. The next wait ends about 1.1 seconds
    // after it, enough for a check that runs once a second.
    Wait(0.5);
    EXPECT_EQ(Spins().spinToday, 0);
    Wait(1.6);
    EXPECT_EQ(Spins().spinToday, -1);
    EXPECT_EQ(Spins().spinBonus, 3);
    EXPECT_EQ(Spins().spinBonusCounter, 7);

    // A clock set back a day gives nothing twice.
    Roulette().BookSpin(SpinKind::Free, Roulette().SpinDay());
    // The stored day now lies after the present one. Only a later day resets the count, so the
    // free spin stays used.
    driver->MoveClock(-Day);
    Wait(2);
    EXPECT_EQ(Spins().spinToday, 0);

    // Closed over midnight, and three weeks away: one free spin, the bonus spins kept.
    driver->MoveClock(Day);
    Quit();
    // Twenty-one days bring back one free spin and not twenty-one, since the count is reset to -1
    // and nothing is added up.
    settings.now += 21 * Day;
    Start();
    Wait(1.1);
    EXPECT_EQ(Spins().spinToday, -1);
    EXPECT_EQ(Spins().spinBonus, 3);
    EXPECT_EQ(Spins().spinBonusCounter, 7);
    EXPECT_EQ(ReadRecord("RouletteDbModel")["spinToday"], Json(-1));
}

TEST_F(RouletteTest, RemoteValuesThatDoNotFitTheWheelAreRefused)
{
    struct Case {
        const char* name;
        std::string text;
        bool taken;
    };
    RouletteRemoteModel seven = RouletteRemoteModel::FromModel(RouletteCfModel{});
    const std::vector<Case> cases{
        {"one prize only", OnlyPrize(3, ItemType::Ticket, 40), true},
        {"seven prizes", R"({"f":1,"a":2,"b":10,"r":[)" + std::string(R"({"i":0,"t":100,"r":{"t":0,"v":5}})") + "]}",
         false},
        {"no prize list", R"({"f":2})", false},
        {"a prize without its reward", ReplaceAll(OnlyPrize(3, ItemType::Ticket, 40), R"("v":40)", R"("v":0)"), false},
        {"only boosters to win", OnlyPrize(3, ItemType::BoosterArea, 1), false},
        {"not JSON", "{", false},
    };
    for (const Case& remote : cases) {
        SCOPED_TRACE(remote.name);
        SetRemote({{"spin_config", remote.text}});
        StartAtHome();
        const RouletteItemCfModel& slot3 = Roulette().configModel.listRouletteItem.at(3);
        // Rate 100 together with value 40 in slot 3 is the mark of the accepted text. The rejected
        // ones must leave the wheel without it.
        EXPECT_EQ(slot3.rate == 100 && slot3.rwItem.value == 40, remote.taken);
        EXPECT_EQ(Roulette().configModel.listRouletteItem.size(), 8U);
        Quit();
    }
}

// The player walks from the free spin, by a claimed bonus spin, to an ad spin, and each stop pays what the wheel
// shows under the pointer and nothing else.
TEST_F(RouletteTest, AJourneyFromTheFreeSpinThroughABonusSpinToItsPrize)
{
    SetRemote({{"spin_config", OnlyPrize(6, ItemType::Ticket, 25)}});
    StartAtHomeAfterAd(4);
    EXPECT_TRUE(BadgeShown());
    EXPECT_EQ(TextOf("txtSpinBonusCounter"), "0/10");
    const int32_t tickets = Wallet().dataModel.ticket;
    const int64_t gold = Wallet().dataModel.gold;

    OpenByButton();
    EXPECT_TRUE(IsShown("objFreeSpin"));
    // Emptied before the tap, so that the counts below belong to this one spin.
    audio.played.clear();
    driver->Tap("objFreeSpin");
    Wait(1);
    EXPECT_FALSE(IsShown("objFreeSpin"));
    EXPECT_FALSE(IsShown("btnSpinActive"));
    // Closing is ignored while the wheel turns, and the popup is still there when the turn ends.
    driver->Tap("btnClose");
    Wait(PopupRouletteCtrl::SpinTime);
    EXPECT_THAT(Popups(), ElementsAre("PopupRouletteCtrl"));
    Wait(3);
    EXPECT_EQ(Popup().SlotUnderPointer(), 6U);
    // Eight slots take 45 degrees each, so slot 6 rests under the pointer at 6 * 45 = 270.
    EXPECT_FLOAT_EQ(Popup().WheelAngle(), 270);
    // The pointer clicks over the pegs, though never faster than it can be heard: 86 pass it in ten turns and three
    // quarters.
    EXPECT_THAT(std::ranges::count(audio.played, "WheelTick"), testing::AllOf(testing::Gt(25), testing::Le(86)));
    EXPECT_EQ(std::ranges::count(audio.played, "UnlockItem"), 1);
    EXPECT_EQ(std::ranges::count(audio.played, "CardRegister"), 1);
    EXPECT_EQ(std::ranges::count(audio.played, "WheelSpin"), 1);
    EXPECT_EQ(Wallet().dataModel.ticket, tickets + 25);
    EXPECT_EQ(Spins().spinToday, 0);
    EXPECT_EQ(TextOf("txtAdRemain"), "2/2");

    // Twenty-three wins make two bonus spins and leave three; the popup stays while they fly.
    Roulette().ChangeSpinBonusCounter(23);
    EXPECT_EQ(TextOf("txtNumbBonusSpin"), "x2");
    EXPECT_FALSE(IsShown("txtTapClose"));
    driver->Tap("btnClaimBonusSpin");
    // The counter drops at once on claiming, while the two spins arrive in the wallet of spins
    // after their flight.
    EXPECT_EQ(TextOf("txtBonusSpinCounter"), "3/10");
    driver->Tap("btnClose");
    Wait(0.3);
    EXPECT_THAT(Popups(), ElementsAre("PopupRouletteCtrl"));
    Wait(2);
    EXPECT_EQ(Spins().spinBonus, 2);
    EXPECT_EQ(TextOf("txtBonusSpin"), "x2");
    EXPECT_TRUE(IsShown("txtTapClose"));

    // The second spin turns forwards by ten whole turns onto the same slot.
    driver->Tap("objBonusSpin");
    Wait(PopupRouletteCtrl::SpinTime / 2);
    // The turn runs from 270 to 270 + 3600, although start and goal are the same slot. Passing
    // 1710 by half time shows that it neither stands still nor turns back.
    EXPECT_GT(Popup().WheelAngle(), 270 + 360 * 4);
    Wait(PopupRouletteCtrl::SpinTime / 2 + 3);
    EXPECT_EQ(Popup().SlotUnderPointer(), 6U);
    EXPECT_EQ(Wallet().dataModel.ticket, tickets + 50);
    EXPECT_EQ(Spins().spinBonus, 1);
    EXPECT_EQ(TextOf("txtBonusSpin"), "x1");

    driver->Tap("objBonusSpin");
    Wait(TurnTime + 3);
    EXPECT_EQ(Spins().spinBonus, 0);
    EXPECT_TRUE(IsShown("objAdSpin"));
    driver->Tap("objAdSpin");
    CloseAd();
    Wait(TurnTime + 3);
    // Four spins at 25 tickets: one free, two bonus and one ad.
    EXPECT_EQ(Wallet().dataModel.ticket, tickets + 100);
    EXPECT_EQ(TextOf("txtAdRemain"), "1/2");
    // The slots that cannot win hold gold, so unchanged gold shows that none of them was paid.
    EXPECT_EQ(Wallet().dataModel.gold, gold);

    driver->Tap("btnClose");
    Wait(0.6);
    EXPECT_THAT(Popups(), IsEmpty());
    // The main badge stands for free and bonus spins, which are used up. The ad spin that is left
    // has a badge of its own.
    EXPECT_FALSE(BadgeShown());
    EXPECT_TRUE(IsShown("notifyRouletteAd"));
    EXPECT_EQ(TextOf("txtSpinBonusCounter"), "3/10");

    Quit();
    Start();
    EXPECT_EQ(Wallet().dataModel.ticket, tickets + 100);
    EXPECT_EQ(Spins().spinToday, 1);
    EXPECT_EQ(Spins().spinBonusCounter, 3);
}

TEST_F(RouletteTest, TheLastAdSpinHidesTheButtonUntilTheNextDay)
{
    // A count of 1 means that the free spin and one of the two ad spins are gone, so a single ad
    // spin is left.
    WriteRecord("RouletteDbModel", R"({"year":2026,"dayOfYear":168,"spinToday":1})");
    StartAtHomeAfterAd(4);
    OpenByButton();
    EXPECT_EQ(TextOf("txtAdRemain"), "1/2");
    driver->Tap("objAdSpin");
    CloseAd();
    Wait(TurnTime + 3);
    EXPECT_FALSE(IsShown("btnSpinActive"));
    EXPECT_TRUE(IsShown("objNoSpin"));
    // The test starts at about noon, so a little less than twelve hours remain until midnight. The
    // seconds are left out of the comparison because the waits move them.
    EXPECT_THAT(TextOf("txtNextFreeSpin"), testing::StartsWith("Free spin in 11:59:"));

    BeforeMidnight(1);
    // The popup stays open across midnight and must change its button by itself.
    Wait(2);
    EXPECT_TRUE(IsShown("objFreeSpin"));
    EXPECT_FALSE(IsShown("objNoSpin"));
}

TEST_F(RouletteTest, WithoutALimitTheAdSpinsNeverRunOut)
{
    // The value 0 for "a" stands for no limit. The replacement relies on the generated text
    // containing the default of 2.
    SetRemote({{"spin_config", ReplaceAll(OnlyPrize(1, ItemType::Gold, 5), R"("a":2)", R"("a":0)")}});
    WriteRecord("RouletteDbModel", R"({"year":2026,"dayOfYear":168,"spinToday":40})");
    StartAtHomeAfterAd(4);
    EXPECT_TRUE(Roulette().hasNotifyAd);
    EXPECT_TRUE(IsShown("notifyRouletteAd"));
    OpenByButton();
    EXPECT_EQ(TextOf("txtAdRemain"), "Free");
    driver->Tap("objAdSpin");
    CloseAd();
    Wait(TurnTime + 3);
    // The count still goes up without a limit, from 40 to 41, but no longer decides whether an ad
    // spin is offered.
    EXPECT_EQ(Spins().spinToday, 41);
    EXPECT_TRUE(IsShown("objAdSpin"));
}

// A spin paid for yesterday stops today: it pays, and the new day's free spin is still there. An ad watched over
// midnight still spins.
TEST_F(RouletteTest, ASpinOverMidnightLeavesTheNewDaysFreeSpin)
{
    SpinOverMidnight("objFreeSpin", -1);
}

TEST_F(RouletteTest, AnAdSpinOverMidnightLeavesTheNewDaysFreeSpin)
{
    SpinOverMidnight("objAdSpin", 0);
}

TEST_F(RouletteTest, RemoteValuesThatLandDuringATurnChangeTheSlotsOnlyOnceTheWheelStops)
{
    SetRemote({{"spin_config", OnlyPrize(2, ItemType::Ticket, 25)}});
    StartAtHomeAfterAd(4);
    OpenByButton();
    const int32_t tickets = Wallet().dataModel.ticket;
    driver->Tap("objFreeSpin");
    Wait(1);
    // Changes the slot that is about to win and announces it, as arriving remote values would,
    // while the wheel is in mid-turn.
    Roulette().configModel.listRouletteItem[2].rwItem = {ItemType::Gold, 999};
    Roulette().InvokeCallbackData();
    Wait(1);
    // The slot still shows the tickets that this turn is about. The new text appears after the
    // stop.
    EXPECT_EQ(SlotText(2), "x25");
    Wait(TurnTime);
    EXPECT_EQ(Popup().SlotUnderPointer(), 2U);
    EXPECT_EQ(SlotText(2), "999");
    Wait(3);
    // The 25 tickets drawn at the tap are paid, and not the 999 gold that the slot shows by now.
    EXPECT_EQ(Wallet().dataModel.ticket, tickets + 25);
}

TEST_F(RouletteTest, EndingTheGameDuringATurnSpendsNothingAndPaysNothing)
{
    StartAtHomeAfterAd(4);
    OpenByButton();
    const int64_t gold = Wallet().dataModel.gold;
    const int32_t tickets = Wallet().dataModel.ticket;
    driver->Tap("objFreeSpin");
    // Still within the turn, so the spin is neither booked nor paid. After the restart the free
    // spin is there as before.
    Wait(3);
    Quit();
    Start();
    EXPECT_EQ(Spins().spinToday, -1);
    EXPECT_EQ(Wallet().dataModel.gold, gold);
    EXPECT_EQ(Wallet().dataModel.ticket, tickets);
}

TEST_F(RouletteTest, BonusSpinsStillInTheAirArePaidWhenTheGameEnds)
{
    WriteRecord("RouletteDbModel", R"({"year":2026,"dayOfYear":168,"spinToday":-1,"spinBonusCounter":21})");
    StartAtHomeAfterAd(4);
    OpenByButton();
    driver->Tap("btnClaimBonusSpin");
    // Short enough that the two spins from the counter of 21 are still flying when the game quits.
    Wait(0.1);
    Quit();
    Start();
    // The claim is completed on quitting: 2 spins are saved and the remainder of 1 stays on the
    // counter, so nothing is lost or given twice.
    EXPECT_EQ(Spins().spinBonus, 2);
    EXPECT_EQ(Spins().spinBonusCounter, 1);
}

TEST_F(RouletteTest, EveryWonCampaignLevelCountsTowardsABonusSpin)
{
    WriteRecord("ShopDbModel", R"({"removeAd":true})");
    StartAtHomeAfterAd(4);
    GameplayController::Instance()->PlayCampaign();
    // Steps through at most 600 frames until the level can be played, since the solution must not
    // start before that.
    for (int frame = 0; frame < 600 && !GameplayController::Instance()->GameplayRunning(); ++frame)
        driver->Step();
    Drive::PlaySolution(
        *driver, ReadRequiredFile(std::filesystem::path(MIVORA_SOURCE_DIR) / "tests/solutions/campaign/0005.json"));
    EXPECT_EQ(Progress().dataModel.levelHighest, 5);
    EXPECT_EQ(Spins().spinBonusCounter, 1);
    Wait(1);
    // The counter reaches the file within a second while the game is still running, without a quit
    // to force the save.
    EXPECT_EQ(ReadRecord("RouletteDbModel")["spinBonusCounter"], Json(1));
}

}
