/*
 * Buys, wins, wears and builds skins by pointer, and follows each one from the collection page to
 * the board of the next level. A fixture player with 1000 tickets makes every price visible as a
 * difference from that round number. Purchases and building are checked against the wallet and the
 * skin records, and again after a restart. Granted skins come through the reward path, whose drops
 * are paid out at once before the test goes on.
 */
#include "BaseGame/IaaIap/ADsManager.h"
#include "Features/Skins/SkinManager.h"
#include "GameUI/DropItemController.h"
#include "GameUI/HomeUI/GameUITabMapCtrl.h"
#include "GameUI/HomeUI/GameUITabSkinCtrl.h"
#include "Gameplay/GameplayController.h"
#include "Support/GameFixture.h"

#include <numeric>

namespace YmoGames::Tests {

namespace {

// A player with tickets to spend, on the home screen, who buys and puts on skins by pointer.
class SkinJourney : public GameFixture {
protected:
    void SetUp() override
    {
        // The records are written before the game starts, because it reads them while loading. Ads
        // are removed so that none gets between the taps.
        WriteRecord("GameplayDbModel", R"({"levelSelected":10,"levelHighest":10})");
        WriteRecord("CurrencyDbModel", R"({"ticket":1000,"heart":5})");
        WriteRecord("ShopDbModel", R"({"removeAd":true})");
        Restart();
    }

    // Starts the game again, and closes what greets the player.
    void Restart()
    {
        Quit();
        Start();
        // The popups of the day come one after another.
        for (int quiet = 0; quiet < 3; Wait(0.5)) {
            // The home screen counts as quiet only after three looks in a row without a popup,
            // half a second apart. A popup that comes after two quiet looks sets the count back to
            // 0, so a late one is closed too.
            quiet = Popups().empty() ? quiet + 1 : 0;
            if (!Popups().empty())
                driver->Tap("btnClose");
        }
    }

    void Tap(std::string_view name, double wait = 0.6)
    {
        driver->Tap(name);
        Wait(wait);
    }

    // Holds a widget down for that long, where the screen shows it.
    void Hold(std::string_view name, double seconds)
    {
        const Json dump = driver->Dump();
        for (const Json& widget : dump["widgets"].ItemsOrNone()) {
            if (widget["name"].TextOr("") != name)
                continue;
            // Presses the middle of the widget: one at x 100 with a width of 40 is pressed at 120.
            // Press and release are separate calls so that game time passes while the button is
            // down.
            driver->Press({static_cast<float>(*widget["x"].AsNumber() + *widget["w"].AsNumber() / 2),
                           static_cast<float>(*widget["y"].AsNumber() + *widget["h"].AsNumber() / 2)});
            Wait(seconds);
            driver->Release();
            return;
        }
        // Reached only when no widget had the name, since the loop returns after the first match.
        FAIL() << "nothing named " << name << " is shown";
    }

    static const SkinManager& Skins() { return *SkinManager::Instance(); }
};

}

TEST_F(SkinJourney, BuyingAndWearingASkinOfEachKindDressesTheNextLevelAndSurvivesARestart)
{
    Tap("btnTabSkin");
    const struct {
        std::string_view tab;
        SkinKind kind;
    } kinds[] = {{"btnChair", SkinKind::Chair}, {"btnGround", SkinKind::Ground}, {"btnHuman", SkinKind::Human}};
    int32_t spent = 0;
    for (const auto& [tab, kind] : kinds) {
        Tap(tab);
        // Index 0 is what the player wears from the beginning, so 1 is the first skin left to buy.
        const SkinItemCfModel& skin = Skins().Skins(kind)[1];
        // Builds the cell's name from the tab's: "btnChair" loses its first three letters and
        // gives "skinChair1", which is then put in lower case as "skinchair1".
        const std::string cell = std::string("skin") + std::string(tab.substr(3)) + "1";
        std::string lower = cell;
        // The parameter is an unsigned char because std::tolower is undefined for negative values
        // other than EOF.
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        Tap(lower);
        ASSERT_THAT(Popups(), ElementsAre("PopupUnlockSkinBuyGoldCtrl")) << lower;
        Tap("btnUnlock");
        EXPECT_THAT(Popups(), IsEmpty());
        spent += skin.unlockValue;
        EXPECT_EQ(Wallet().dataModel.ticket, 1000 - spent);
        EXPECT_TRUE(Skins().IsOwned(kind, 1));
        EXPECT_EQ(Skins().Selected(kind), 0) << "bought, not yet worn";
        // The first tap on an owned skin puts it on; the second finds it worn already and must
        // neither open the purchase nor take tickets.
        Tap(lower);
        EXPECT_EQ(Skins().Selected(kind), 1);
        Tap(lower);
        EXPECT_EQ(Wallet().dataModel.ticket, 1000 - spent) << "a skin that is owned is not sold again";
        EXPECT_THAT(Popups(), IsEmpty());
    }

    // A cinema is won, not bought; once it is the player's it is worn like the rest.
    Manager().ClaimItem({{ItemType::SkinStage, 3}}, CurrencyUsePos::mail_box, true);
    // No game time passes between the claim and the next tap, so the drop is settled here instead
    // of being waited for.
    DropItemController::Instance()->PayAll();
    Tap("btnStage");
    Tap("skinstage3");
    EXPECT_EQ(Skins().Selected(SkinKind::Stage), 3);

    Quit();
    Start();
    Wait(1);
    EXPECT_EQ(Wallet().dataModel.ticket, 1000 - spent);
    GameplayController::Instance()->PlayCampaign();
    Wait(1);
    const GameplayController& board = *GameplayController::Instance();
    // Compares addresses, not contents: the board has to point at the configuration's own entries,
    // at the indexes chosen above.
    EXPECT_EQ(board.cinemaSkin, &Skins().configModel.listSkinCinemaInGame[3]);
    EXPECT_EQ(board.chairSkin, &Skins().configModel.listSkinChairInGame[1]);
    EXPECT_EQ(board.groundSkin, &Skins().configModel.listSkinGroundInGame[1]);
    EXPECT_EQ(board.humanSkin, &Skins().configModel.listSkinHumanInGame[1]);
}

TEST_F(SkinJourney, HoldingTheButtonBuildsTheFirstCinemaToTheLastTicketAndTheNextComesIn)
{
    const SkinItemCfModel& driveIn = Skins().configModel.listSkinCinemaConfig[1];
    // The cinema is paid for in steps, so its full price is the sum of them all.
    const int32_t price = std::accumulate(driveIn.listBuildPrice.begin(), driveIn.listBuildPrice.end(), 0);
    Tap("cinemaIcon");
    ASSERT_THAT(Popups(), ElementsAre("PopupCinemaBuildCtrl"));
    // Long enough to pay a part only, which leaves a half-built cinema for the restart below.
    Hold("btnBuild", 3);
    Tap("btnClose");
    EXPECT_THAT(Popups(), ElementsAre("PopupCinemaBuildCtrl")) << "not while tickets fly";
    Wait(1.5);
    const int32_t paid = 1000 - Wallet().dataModel.ticket;
    // Every ticket that left the wallet must be found in the building progress, with none lost in
    // flight.
    EXPECT_EQ(
        std::accumulate(Skins().dataModel.cinemaBuildProgress.begin(), Skins().dataModel.cinemaBuildProgress.end(), 0),
        paid);
    Tap("btnClose");
    EXPECT_THAT(Popups(), IsEmpty());

    Restart();
    EXPECT_EQ(Wallet().dataModel.ticket, 1000 - paid) << "after a restart too";
    Tap("cinemaIcon");
    ASSERT_THAT(Popups(), ElementsAre("PopupCinemaBuildCtrl"));
    // Held for longer than the remaining steps need. The balance must still stop at exactly the
    // full price, so holding on may not overpay or start on the next cinema.
    Hold("btnBuild", 20);
    Wait(1.5);
    EXPECT_TRUE(Skins().IsOwned(SkinKind::Stage, 1));
    EXPECT_EQ(Wallet().dataModel.ticket, 1000 - price);
    EXPECT_EQ(Skins().dataModel.cinemaBuildIndex, 2);
    // The map changes to the next cinema after the record does, so it gets time before it is
    // asked.
    Wait(6);
    EXPECT_EQ(GameUITabMapCtrl::Instance()->CurCinemaBuild()->skinIndex, 2);
}

TEST_F(SkinJourney, TheCollectionPutsOutTheBadgeOfTheKindLookedAtAndKeepsTheOthers)
{
    Manager().ClaimItem({{ItemType::SkinChair, 2}}, CurrencyUsePos::mail_box, true);
    DropItemController::Instance()->PayAll();
    // Both flags have to be up first, or the test could not show that looking at one page leaves
    // the other page's badge alone.
    EXPECT_TRUE(Skins().dataModel.notifyNewSkinCinema && Skins().dataModel.notifyNewSkinChair);
    EXPECT_TRUE(IsShown("notifySkin"));
    Tap("btnTabSkin");
    EXPECT_FALSE(Skins().dataModel.notifyNewSkinCinema) << "the first page is the cinemas'";
    EXPECT_TRUE(IsShown("notifyChair"));
    EXPECT_FALSE(IsShown("notifyStage"));
    // Both taps come without a wait, so the second one arrives while the page is still changing.
    driver->Tap("btnHuman");
    driver->Tap("btnChair");
    Wait(0.3);
    EXPECT_EQ(GameUITabSkinCtrl::Instance()->ShownKind(), SkinKind::Human) << "a second press during a switch is lost";
    Tap("btnChair");
    EXPECT_FALSE(Skins().dataModel.notifyNewSkinChair);
    EXPECT_FALSE(IsShown("notifyChair"));
    EXPECT_TRUE(IsShown("skinchair2")) << "the granted skin is on its page";

    // Only a sold skin opens the purchase; the others say how they are had.
    Tap("btnStage");
    Tap("skinstage2", 0.1);
    EXPECT_THAT(Popups(), IsEmpty());
    const Object& tab = GameUITabSkinCtrl::Instance()->GetObject();
    // Each cell has a text of the same name, so the search goes through the cell first.
    const auto progressOf = [&](std::string_view cell) {
        return tab.Find(cell)->Find("txtBuildProgress")->Get<Text>()->GetText();
    };
    EXPECT_EQ(progressOf("skinstage1"), "0.0%") << "the cinema being built";
    EXPECT_EQ(progressOf("skinstage2"), "Locked");
}

}
