/*
 * Tests the event wheel from its rules up to its popup. The first tests ask the manager directly
 * for claims, limits and quest counts, and two more check the draw and the unlock levels. The
 * later ones play through the popup by pointer and compare balances before and after. Two ideas
 * run through them: a reward is paid exactly once, even when a turn is interrupted, and an amount
 * that flies to a counter enters the record only when it arrives.
 */
#include "BaseGame/IaaIap/ADsManager.h"
#include "Cheat/CheatManager.h"
#include "Features/EventSpin/EventSpinDraw.h"
#include "Features/EventSpin/PopupEventSpinCtrl.h"
#include "Features/EventSpinFixture.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "Tutorial/TutorialManager.h"

#include <numeric>

namespace YmoGames::Tests {

// Every claim is tried too early, at the right moment and again, since the manager itself has to
// refuse and not only the buttons. The notify flags are read in between, because they have to
// change with each claim.
TEST_F(EventSpinTest, ClaimsAreTestedByTheManagerAndPayOnlyOnce)
{
    StartAt("2026-06-10 12:00:00");
    const EventQuestCfModel& levels = Config().listQuest[0];
    ASSERT_EQ(levels.type, QuestType::PlayCampaign);
    const EventRewardByPointCfModel& first = Config().listRewardByPoint[0];

    EXPECT_FALSE(Wheel().ClaimQuestReward(0));
    Wheel().ChangeQuestCounter(QuestType::PlayCampaign, levels.listTarget[0]);
    EXPECT_TRUE(Wheel().hasNotifyQuest);
    EXPECT_TRUE(Wheel().ClaimQuestReward(0));
    EXPECT_FALSE(Wheel().ClaimQuestReward(0));
    EXPECT_FALSE(Wheel().hasNotifyQuest);

    // After the last step the count goes on, and the quest stays complete.
    Wheel().ChangeQuestCounter(QuestType::PlayCampaign, levels.listTarget.back() * 2);
    for (size_t step = 1; step < levels.listTarget.size(); ++step)
        EXPECT_TRUE(Wheel().ClaimQuestReward(0));
    EXPECT_TRUE(Wheel().IsQuestComplete(levels));
    EXPECT_FALSE(Wheel().ClaimQuestReward(0));
    EXPECT_EQ(Record().listQuestStep[0], std::ssize(levels.listTarget));

    EXPECT_FALSE(Wheel().hasNotifySpin);
    // One point short is refused and the exact number is enough. Claiming does not use up the
    // points.
    Wheel().ChangeRewardPoint(first.point - 1);
    EXPECT_FALSE(Wheel().ClaimRewardByPoint(0));
    Wheel().ChangeRewardPoint(1);
    EXPECT_TRUE(Wheel().hasNotifySpin);
    EXPECT_TRUE(Wheel().ClaimRewardByPoint(0));
    EXPECT_FALSE(Wheel().ClaimRewardByPoint(0));
    EXPECT_FALSE(Wheel().hasNotifySpin);
    Wheel().ChangeSpinTicket(1);
    EXPECT_TRUE(Wheel().hasNotifySpin);
    EXPECT_TRUE(Wheel().SpendSpinTicket());
    EXPECT_FALSE(Wheel().SpendSpinTicket());
    EXPECT_EQ(Record().spinTicket, 0);

    // Only the ad pack calls for attention, and only while it can still be taken.
    const int32_t adLimit = Config().listShopPack[AdPack].limit;
    for (int taking = 0; taking < adLimit; ++taking) {
        EXPECT_TRUE(Wheel().hasNotifyShop);
        EXPECT_TRUE(Wheel().BuyShopPack(AdPack));
    }
    // The flag goes out although the day's pack can still be taken, as the next purchase shows.
    EXPECT_FALSE(Wheel().hasNotifyShop);
    EXPECT_FALSE(Wheel().BuyShopPack(AdPack));
    EXPECT_TRUE(Wheel().BuyShopPack(DayPack));
    EXPECT_FALSE(Wheel().BuyShopPack(DayPack));
    EXPECT_EQ(Taken(AdPack), adLimit);

    Wait(0.1);
    // The record on disk holds the same counts: the ad pack at its limit, the day's pack once, the
    // other two untouched.
    EXPECT_EQ(ReadRecord("EventSpinDbModel")["listShopPackCounter"].Dump(), fmt::format("[{},1,0,0]", adLimit));
}

TEST_F(EventSpinTest, QuestsCountLevelStartsAdsAndBoostersSpentButNothingElse)
{
    StartAt("2026-06-10 12:00:00");
    // Finds the quest by its type and reads the counter by the quest's own index, so the order of
    // the list does not matter. The type has to be in the list, as the result is used without a
    // check.
    const auto counterOf = [](QuestType type) {
        const auto quest = std::ranges::find(Config().listQuest, type, &EventQuestCfModel::type);
        return Record().listQuestCounter[quest->index];
    };

    // Getting 3 boosters counts nothing and using 1 counts 1. Pre-boosters count by number, so
    // using 2 in one call counts 2, while gold and cinema tickets have no part in it.
    Wallet().ChangeNumbBooster(BoosterIndex::Jump, 3, CurrencyUsePos::tool_cheat);
    Wallet().ChangeNumbBooster(BoosterIndex::Jump, -1, CurrencyUsePos::booster_jump);
    Wallet().ChangeNumbBoosterPre(BoosterPreIndex::Time, 2, CurrencyUsePos::tool_cheat);
    Wallet().ChangeNumbBoosterPre(BoosterPreIndex::Time, -2, CurrencyUsePos::booster_pre_time);
    Wallet().ChangeGold(500, CurrencyUsePos::tool_cheat);
    Wallet().ChangeTicket(-1);
    EXPECT_EQ(counterOf(QuestType::UseBoosterJump), 1);
    EXPECT_EQ(counterOf(QuestType::UseBoosterPreTime), 2);
    EXPECT_EQ(counterOf(QuestType::UseBoosterTime), 0);

    // With this switch the rewarded ad counts as watched at once, so no ad has to be closed here.
    CheatManager::Instance()->dataModel.skipRwAd = true;
    ADsManager::Instance()->ShowRewarded(AdsPos::event_spin, {});
    EXPECT_EQ(counterOf(QuestType::WatchAd), 1);

    // The day's gift, claimed by pointer, counts a visit.
    if (Popups().empty())
        driver->Open("PopupDailyQuestCtrl");
    // The daily popup may have opened by itself on the home screen; it is opened by hand only when
    // no popup is there.
    Wait(0.6);
    driver->Tap("giftDay0");
    Wait(0.3);
    EXPECT_EQ(counterOf(QuestType::Login), 1);
    driver->Tap("btnClose");
    Wait(0.6);
    ASSERT_THAT(Popups(), IsEmpty());

    GameUIGameplayCtrl::Instance()->PlayCampaign();
    Wait(0.5);
    ASSERT_THAT(Popups(), ElementsAre("PopupLevelStartCtrl"));
    driver->Tap("btnPlay");
    Wait(1);
    EXPECT_EQ(counterOf(QuestType::PlayCampaign), 1);
    // The sum over all quests catches a count that went to a quest not looked at above: 1 jump, 2
    // pre-boosters, 1 ad, 1 visit and 1 level make 6.
    EXPECT_EQ(std::accumulate(Record().listQuestCounter.begin(), Record().listQuestCounter.end(), 0),
              1 + 2 + 1 + 1 + 1);
}

// Needs no game, as DrawPrize works on a list, a filter and a random source alone.
TEST(EventSpinDraw, PrizesComeUpAtTheirRatesAmongThoseThatMayAndNoneWhenNoneMay)
{
    const std::vector<EventSpinItemCfModel> prizes{
        {0, 50, {ItemType::Gold, 100}},        {1, 30, {ItemType::BoosterArea, 1}}, {2, 15, {ItemType::Ticket, 5}},
        {3, 5, {ItemType::BoosterPreTime, 1}}, {4, 0, {ItemType::Gold, 9999}},
    };
    const auto frequencies = [&](const PrizeFilter& mayWin) {
        // A fixed seed makes the shares the same on every run. With 200,000 draws a share of one
        // half strays by about 0.001, well inside the tolerance of 0.005.
        Random random(7);
        std::vector<double> shares(prizes.size());
        constexpr int Draws = 200'000;
        // The result is used without a check, so the filter has to leave at least one prize with a
        // rate above 0.
        for (int draw = 0; draw < Draws; ++draw)
            shares[*DrawPrize(prizes, mayWin, random)] += 1.0 / Draws;
        return shares;
    };
    const auto near = [](double expected) { return testing::DoubleNear(expected, 0.005); };

    EXPECT_THAT(frequencies([](const RewardItemDbModel&) { return true; }),
                ElementsAre(near(0.50), near(0.30), near(0.15), near(0.05), 0.0));
    // Locked boosters leave the others their odds against each other.
    const auto noBoosters = [](const RewardItemDbModel& item) { return IndexOf(item.type) < 100; };
    // Gold at 50 and tickets at 15 remain, so the shares are taken from 65 and not from 100: about
    // 0.77 and 0.23.
    EXPECT_THAT(frequencies(noBoosters), ElementsAre(near(50.0 / 65), 0.0, near(15.0 / 65), 0.0, 0.0));

    // The only prize that passes this filter has a rate of 0, so nothing may come up, just as with
    // an empty list.
    Random random(7);
    EXPECT_EQ(
        DrawPrize(prizes, [](const RewardItemDbModel& item) { return item.value == 9999; }, random), std::nullopt);
    EXPECT_EQ(DrawPrize({}, noBoosters, random), std::nullopt);
}

// Each kind is tried one level below its first level and at it. The three pre-boosters share the
// level of the area booster. Gold has first level 0 and is therefore open even at level -1.
TEST_F(EventSpinTest, PreBoostersWaitForTheAreaBoosterAndTheOthersForTheirOwnLevel)
{
    StartAt("2026-06-10 12:00:00");
    const TutorialCfModel& levels = TutorialManager::Instance()->configModel;
    const int32_t area = levels.levelUnlockBoosterArea;
    struct Case {
        ItemType type;
        int32_t firstLevel;
    };
    for (const Case& prize :
         {Case{ItemType::BoosterTime, levels.levelUnlockBoosterTime},
          Case{ItemType::BoosterJump, levels.levelUnlockBoosterJump}, Case{ItemType::BoosterArea, area},
          Case{ItemType::BoosterPreX2Ticket, area}, Case{ItemType::BoosterPreTime, area},
          Case{ItemType::BoosterPreJump, area}, Case{ItemType::Gold, 0}}) {
        EXPECT_EQ(IsPrizeUnlocked({prize.type, 1}, prize.firstLevel - 1), prize.firstLevel <= 0) << NameOf(prize.type);
        EXPECT_TRUE(IsPrizeUnlocked({prize.type, 1}, prize.firstLevel)) << NameOf(prize.type);
    }
}

TEST_F(EventSpinTest, ThePopupSpinsPaysAndClaimsByPointerWithExactBalances)
{
    StartAt("2026-06-10 12:00:00");
    OpenWheel();
    EXPECT_FALSE(IsShown("btnSpinTicketActive"));
    EXPECT_TRUE(IsShown("objNoTicket"));
    EXPECT_TRUE(IsShown("notifyShop"));
    // From noon to the last second of the month are 20 days, 11 hours and 59 minutes; the minutes
    // are not shown.
    EXPECT_EQ(TextOf("txtRefreshTime"), "Refresh Timer: <color=green>20d11h</color>");

    // The day's gift: a ticket that flies to the counter, and gold.
    const int64_t gold = Wallet().dataModel.gold;
    driver->Tap("btnTabShop");
    Wait(0.3);
    EXPECT_EQ(TextOf("txtLimit"), "5 ChancesLeft/Day");
    driver->Tap("btnTake1");
    Wait(3);
    // The pack pays 1 ticket and 50 gold. Its limit is one a day, so the button is gone
    // afterwards.
    EXPECT_EQ(Record().spinTicket, 1);
    EXPECT_EQ(Wallet().dataModel.gold, gold + 50);
    EXPECT_EQ(TextOf("txtSpinTicket"), "x1");
    EXPECT_FALSE(IsShown("btnTake1"));

    // The ad pack pays after the ad and counts it for the quests.
    driver->Tap("btnBuyADs0");
    CloseAd();
    Wait(3);
    EXPECT_EQ(Record().spinTicket, 2);
    EXPECT_EQ(Record().listQuestCounter[2], 1);
    EXPECT_EQ(Taken(AdPack), 1);

    // A long turn: the tabs and the close button wait for it, and the prize is paid where the wheel stops.
    driver->Tap("btnTabSpin");
    Wait(0.3);
    EXPECT_EQ(TextOf("txtSpinTicketTabSpin"), "x2");
    driver->Tap("btnSpinTicketActive");
    Wait(0.5);
    // The ticket is spent when the turn starts, not when the prize is paid.
    EXPECT_EQ(Record().spinTicket, 1);
    EXPECT_TRUE(PopupEventSpinCtrl::Instance()->IsSpinning());
    EXPECT_FALSE(IsShown("btnSpinTicketActive"));
    // Both taps have to be without effect: the wheel's tab stays in front and the popup stays
    // open.
    driver->Tap("btnTabQuest");
    driver->Tap("btnClose");
    Wait(0.3);
    EXPECT_TRUE(PopupEventSpinCtrl::Instance()->tabSpin.GetObject().IsActiveSelf());
    EXPECT_THAT(Popups(), ElementsAre("PopupEventSpinCtrl"));
    EXPECT_THAT(audio.played, Contains("WheelSpin"));

    // The first round follows the long turn that is already running, the second starts one with
    // the animation skipped. Holdings are noted before the prize is paid, one entry per kind,
    // since several slots may pay the same kind.
    for (int turn = 0; turn < 2; ++turn) {
        std::map<ItemType, int64_t> held;
        for (const EventSpinItemCfModel& prize : Config().listSpinItem)
            held[prize.rwItem.type] = Holding(prize.rwItem.type);
        if (turn == 1) {
            driver->Tap("btnSkipAnim");
            EXPECT_TRUE(Record().skipAnim);
            driver->Tap("btnSpinTicketActive");
            // Read straight after the tap, with no wait, so the ticket has to be gone within the
            // tap itself.
            EXPECT_EQ(Record().spinTicket, 0);
        }
        // The wheel only ever turns forward, a whole turn at least.
        const float first = Part("spinWheelRoulette").rotation.z;
        float angle = first;
        for (double waited = 0; waited < (turn == 0 ? 6 : 0.5); waited += 0.05) {
            Wait(0.05);
            EXPECT_GE(Part("spinWheelRoulette").rotation.z, angle);
            angle = Part("spinWheelRoulette").rotation.z;
        }
        EXPECT_GT(angle - first, 300);
        EXPECT_FALSE(PopupEventSpinCtrl::Instance()->IsSpinning());
        Wait(3);

        // The prize is read from where the wheel stands on screen, so a wheel that stops at one
        // slot and pays another fails. Holding returns 0 for kinds it does not know, so a won
        // prize of such a kind would fail as well.
        const EventSpinItemCfModel& won = Config().listSpinItem[SlotUnderPointer()];
        for (const auto& [type, amount] : held) {
            // Only the kind that was won may change. Endless hearts are kept as the time they end,
            // so the prize is added to the later of that end and the moment of payment. That
            // moment is known only roughly, as about 2 seconds ago, hence the tolerance of 3.
            const int64_t expected = type != won.rwItem.type ? amount
                                   : type == ItemType::HeartTime
                                       ? std::max(amount, driver->Now() - 2) + won.rwItem.value
                                       : amount + won.rwItem.value;
            if (type == ItemType::HeartTime)
                EXPECT_NEAR(Holding(type), expected, 3) << "turn " << turn;
            else
                EXPECT_EQ(Holding(type), expected) << "turn " << turn << ", " << NameOf(type);
        }
        // Each turn also gives one reward point, whatever the prize.
        EXPECT_EQ(Record().rewardPoint, turn + 1);
        EXPECT_EQ(TextOf("txtRewardPoint"), fmt::format("{}", turn + 1));
    }
    EXPECT_FALSE(IsShown("btnSpinTicketActive"));
    EXPECT_TRUE(IsShown("objNoTicket"));

    // The first milestone, once its points are there; before, a tap only shows what it pays.
    driver->Tap("milestone0");
    Wait(0.3);
    EXPECT_THAT(Popups(), Contains("PopupRewardInfoCtrl"));
    Wait(0.5);
    // Adds just what is missing to the 2 points from the turns, so the milestone is reached
    // exactly.
    Wheel().ChangeRewardPoint(Config().listRewardByPoint[0].point - Record().rewardPoint);
    const int64_t goldBefore = Wallet().dataModel.gold;
    driver->Tap("milestone0");
    Wait(3);
    EXPECT_EQ(Wallet().dataModel.gold, goldBefore + 200);
    EXPECT_TRUE(Record().listRewardByPointStatus[0]);

    // The quest of levels: claimable quests come first, and the claim pays the step's tickets.
    Wheel().ChangeQuestCounter(QuestType::Login, 1);
    driver->Tap("btnTabQuest");
    Wait(0.3);
    // This is the visit quest, at index 1. It stands first because it can be claimed, so its name
    // is the one found.
    EXPECT_EQ(TextOf("txtName"), "Days visited: 1");
    driver->Tap("btnClaim1");
    Wait(3);
    EXPECT_EQ(Record().spinTicket, 1);
    EXPECT_EQ(Record().listQuestStep[1], 1);
    // One visit meets only the first target, so the next step cannot be claimed yet.
    EXPECT_FALSE(IsShown("btnClaim1"));

    driver->Tap("btnClose");
    Wait(0.6);
    EXPECT_THAT(Popups(), IsEmpty());
    Start();
    EXPECT_EQ(Record().spinTicket, 1);
    // Loaded from the saved record after a new start. The points are all still there, as the
    // milestone did not take them.
    EXPECT_EQ(Record().rewardPoint, Config().listRewardByPoint[0].point);
    EXPECT_TRUE(Record().skipAnim);
}

// A reward flies when its counter is on screen and is otherwise booked at once. In flight the
// record still has the old value: 2 tickets stay 2 until the 4 new ones land and make 6.
TEST_F(EventSpinTest, TicketsAndPointsFlyOnlyToACounterOnScreen)
{
    StartAt("2026-06-10 12:00:00");
    const auto grant = [](ItemType type, int64_t amount) {
        Manager().ClaimItem({{type, amount}}, CurrencyUsePos::event_spin);
    };
    grant(ItemType::EventSpinSpinTicket, 2);
    EXPECT_EQ(Record().spinTicket, 2) << "no popup: into the bag at once";

    OpenWheel();
    grant(ItemType::EventSpinRewardPoint, 3);
    grant(ItemType::EventSpinSpinTicket, 4);
    EXPECT_EQ(Record().rewardPoint, 0);
    EXPECT_EQ(Record().spinTicket, 2);
    Wait(3);
    EXPECT_EQ(Record().rewardPoint, 3);
    EXPECT_EQ(Record().spinTicket, 6);

    // The points' counter is on the wheel's tab; the tickets' stands above all three.
    driver->Tap("btnTabQuest");
    Wait(0.3);
    grant(ItemType::EventSpinRewardPoint, 2);
    // The wheel's tab is hidden now, so the 2 points are added to the 3 without a flight, while
    // the ticket granted next still flies.
    EXPECT_EQ(Record().rewardPoint, 5);
    grant(ItemType::EventSpinSpinTicket, 1);
    EXPECT_EQ(Record().spinTicket, 6);
    Wait(3);
    EXPECT_EQ(Record().spinTicket, 7);
    EXPECT_EQ(TextOf("txtSpinTicket"), "x7");
}

TEST_F(EventSpinTest, ATurnCutShortStillPaysItsPrize)
{
    StartAt("2026-06-10 12:00:00");
    Wheel().ChangeSpinTicket(3);
    OpenWheel();
    const auto startTurn = [this] {
        driver->Tap("btnSpinTicketActive");
        Wait(0.2);
    };

    // The game goes to the background and is never seen again.
    startTurn();
    const int64_t gold = Wallet().dataModel.gold;
    // The system may end a game in the background without notice, so the prize has to be paid and
    // saved before this call returns; the records are read right after it.
    driver->SetBackground(true);
    const Json afterBackground = ReadRecord("CurrencyDbModel");
    const Json pointsAfterBackground = ReadRecord("EventSpinDbModel")["rewardPoint"];
    EXPECT_EQ(pointsAfterBackground, Json(1));
    driver->SetBackground(false);
    Wait(1);
    if (ADsManager::Instance()->IsAdOpenAppShowing())
        CloseAd();
    Wait(6);
    EXPECT_FALSE(PopupEventSpinCtrl::Instance()->IsSpinning());
    // The turn has had time to run out by now. The whole wallet is compared, so a second payment
    // of any kind at the end of the animation would show.
    const Json paid = WriteJson(Wallet().dataModel);
    EXPECT_EQ(afterBackground, paid) << "paid once, before the background";

    // The game ends in the middle of a turn.
    startTurn();
    EXPECT_TRUE(PopupEventSpinCtrl::Instance()->IsSpinning());
    EXPECT_EQ(Record().spinTicket, 1);
    const Json beforeEnd = WriteJson(Wallet().dataModel);
    Quit();
    Start();
    // The prize may be of any kind the wallet keeps, so the test only asks that something changed.
    // The ticket stays spent, and the second point shows that the turn was counted.
    EXPECT_NE(WriteJson(Wallet().dataModel), beforeEnd);
    EXPECT_EQ(Record().spinTicket, 1);
    EXPECT_EQ(Record().rewardPoint, 2);
    EXPECT_GE(Wallet().dataModel.gold, gold);
}

}
