/*
 * Builds two priced cinemas through the popup on the home screen and checks that the saved skin
 * record, the ticket balance and the view on the map agree. SetUp swaps the shipped stages for
 * small fixed ones, so that the expected balances follow from the prices. A test sets a balance
 * with OpenBuild, pays with HoldBuild and then waits: tickets leave the balance when a drop
 * starts, but count in the record only once it lands. Most checks therefore depend on the waits
 * between the steps.
 */
#include "BaseGame/IaaIap/ADsManager.h"
#include "Features/Skins/PopupCinemaBuildCtrl.h"
#include "Features/Skins/SkinManager.h"
#include "GameUI/DropItemController.h"
#include "GameUI/GameUIController.h"
#include "GameUI/HomeUI/GameUIHomeCtrl.h"
#include "GameUI/HomeUI/GameUITabMapCtrl.h"
#include "GameUI/PopupController.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

// Two cinemas to build after the first, each with a view of four parts, seen from the home screen.
class CinemaBuildTest : public GameFixture {
protected:
    void SetUp() override
    {
        // The record has to be on disk before Start, which loads it. The stage lists further down
        // are replaced after Start instead, because they belong to the running SkinManager.
        WriteRecord("GameplayDbModel", R"({"levelSelected":10,"levelHighest":10})");
        Start();
        Wait(1);
        // An open-app ad may stand over the home screen and would take the taps of the test. Its
        // close button is tapped only after 3.1 seconds.
        if (ADsManager::Instance()->IsAdOpenAppShowing()) {
            Wait(3.1);
            driver->Tap("btnCloseAd");
        }
        SkinCfModel& config = Skins().configModel;
        // Stage 1 costs 10 + 20 + 30 + 40 = 100 tickets and stage 2 costs 4 * 5 = 20, so 120
        // tickets pay for both.
        config.listSkinCinemaConfig = {Stage(0, SkinUnlockType::Free, {}), Stage(1, SkinUnlockType::Build, Prices),
                                       Stage(2, SkinUnlockType::Build, {5, 5, 5, 5})};
        config.listSkinCinemaBuild = {"", "CinemaBuildSample", "CinemaBuildSample"};
        // The record and the map were set up from the old lists, so both are set again, the record
        // first because the map picks its next cinema from it.
        Skins().ResetData();
        GameUITabMapCtrl::Instance()->SetNextCinemaBuild();
        Wait(0.6);
    }

    static SkinItemCfModel Stage(int32_t index, SkinUnlockType type, std::vector<int32_t> prices)
    {
        return {.index = index, .unlockType = type, .listBuildPrice = std::move(prices)};
    }

    // Leaves exactly this many tickets in the wallet: ChangeTicket takes a difference, so with 7
    // held and 120 wanted it is given 113. A failed assertion here ends only the helper, and the
    // test goes on.
    void OpenBuild(int32_t tickets)
    {
        Wallet().ChangeTicket(tickets - Wallet().dataModel.ticket);
        driver->Tap("cinemaIcon");
        Wait(0.6);
        ASSERT_THAT(Popups(), ElementsAre("PopupCinemaBuildCtrl"));
    }

    // Presses the middle of the build button, found by name in the driver's dump, and keeps it
    // down while the game runs. A button at x 100 with width 40 is pressed at 120. Returning at
    // the first match keeps FAIL for the case of no such button.
    void HoldBuild(double seconds)
    {
        const Json dump = driver->Dump();
        for (const Json& widget : dump["widgets"].ItemsOrNone()) {
            if (widget["name"].TextOr("") == "btnBuild") {
                const float x = static_cast<float>(*widget["x"].AsNumber() + *widget["w"].AsNumber() / 2);
                const float y = static_cast<float>(*widget["y"].AsNumber() + *widget["h"].AsNumber() / 2);
                driver->Press({x, y});
                Wait(seconds);
                driver->Release();
                return;
            }
        }
        FAIL() << "no build button";
    }

    static PopupCinemaBuildCtrl& Popup() { return *PopupCinemaBuildCtrl::Instance(); }

    static SkinManager& Skins() { return *SkinManager::Instance(); }
    static const SkinDbModel& Record() { return Skins().dataModel; }

    static constexpr std::initializer_list<int32_t> Prices{10, 20, 30, 40};
};

}

// One long hold pays for the whole first cinema and stops there: 120 - 100 leaves 20, although the
// button stays down. The progress list belongs to the cinema being built, so it is back at zeros
// once the index moves to 2. The second hold spends the last 20, and an index of -1 means that no
// cinema is left.
TEST_F(CinemaBuildTest, HoldingBuildsAWholeCinemaAndGoesOnToTheNext)
{
    OpenBuild(120);
    HoldBuild(12);
    EXPECT_TRUE(Record().listSkinCinemaStatus[1]);
    EXPECT_EQ(Record().cinemaBuildIndex, 2);
    EXPECT_THAT(Record().cinemaBuildProgress, ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(Wallet().dataModel.ticket, 20) << "every ticket paid is in the cinema";
    Wait(6);
    EXPECT_EQ(GameUITabMapCtrl::Instance()->CurCinemaBuild()->skinIndex, 2) << "the map moves on to the next";
    EXPECT_THAT(Popups(), ElementsAre("PopupCinemaBuildCtrl"));

    HoldBuild(8);
    Wait(6);
    EXPECT_TRUE(Record().listSkinCinemaStatus[2]);
    EXPECT_EQ(Record().cinemaBuildIndex, -1);
    EXPECT_EQ(Wallet().dataModel.ticket, 0);
    EXPECT_THAT(Popups(), IsEmpty()) << "with nothing left to build the popup closes";
}

TEST_F(CinemaBuildTest, DropsCarryWhatTheBalanceAndTheStepAllowAndNoneIsLostInFlight)
{
    // Each pair is what is left to pay and the tickets one drop then carries. The steps lie just
    // above round numbers: 1000 gives 14 and 1001 gives 15, 5 gives 1 and 6 gives 2.
    const std::pair<int32_t, int32_t> table[] = {
        {1001, 15}, {1000, 14}, {701, 14}, {700, 13}, {501, 13}, {401, 12}, {301, 11}, {201, 10}, {101, 9}, {71, 8},
        {51, 7},    {31, 6},    {21, 5},   {16, 4},   {11, 3},   {6, 2},    {5, 1},    {1, 1},    {0, 0}};
    for (const auto& [rest, count] : table)
        EXPECT_EQ(PopupCinemaBuildCtrl::TicketsPerDrop(rest), count) << rest;

    OpenBuild(3);
    // The short hold sends off 2 of the 3 tickets. Close is refused while they fly, and after
    // landing the record has 2 and the wallet 1.
    HoldBuild(0.15);
    Popup().Close();
    EXPECT_THAT(Popups(), ElementsAre("PopupCinemaBuildCtrl")) << "tickets are in the air";
    Wait(1.5);
    EXPECT_EQ(Wallet().dataModel.ticket, 1);
    EXPECT_THAT(Record().cinemaBuildProgress, ElementsAre(2, 0, 0, 0));
    HoldBuild(2);
    EXPECT_EQ(Wallet().dataModel.ticket, 0);
    EXPECT_THAT(Record().cinemaBuildProgress, ElementsAre(3, 0, 0, 0));
    HoldBuild(1);
    EXPECT_THAT(Record().cinemaBuildProgress, ElementsAre(3, 0, 0, 0)) << "an empty balance builds nothing";

    // A reward finishes the cinema while tickets fly to it: they come back.
    Wallet().ChangeTicket(50);
    // The 3 tickets paid earlier went into the first cinema and are not part of the 50. After the
    // reward, progress[0] belongs to cinema 2, so the sum counts every one of the 50, whether it
    // came back to the wallet or went into the next cinema.
    HoldBuild(0.3);
    const int32_t left = Wallet().dataModel.ticket;
    EXPECT_LT(left, 50);
    Manager().ClaimItem({{ItemType::SkinStage, 1}}, CurrencyUsePos::mail_box, false);
    Wait(7);
    EXPECT_EQ(Wallet().dataModel.ticket + Record().cinemaBuildProgress[0], 50) << Record().cinemaBuildProgress[0];
    EXPECT_EQ(Record().cinemaBuildIndex, 2);
    EXPECT_EQ(GameUITabMapCtrl::Instance()->CurCinemaBuild()->skinIndex, 2);
}

// The build view is a screen of its own: what the home shows round the cinema fades while it stands, the cinema steps
// down into the room under its title, and all of it comes back however the popup goes.
TEST_F(CinemaBuildTest, TheHomeStepsAsideForTheBuildViewAndComesBack)
{
    const Object& map = GameUITabMapCtrl::Instance()->GetObject();
    const Object& home = GameUIHomeCtrl::Instance()->GetObject();
    // Pointers are kept over both rounds, so these widgets have to outlive the popup; fading may
    // change their alpha but must not rebuild them.
    const std::vector<const Widget*> around{
        map.Find("topBar")->Get<Widget>(),           map.Find("offers")->Get<Widget>(),
        map.Find("features")->Get<Widget>(),         map.Find("playArea")->Get<Widget>(),
        map.Find("cinemaNameRibbon")->Get<Widget>(), home.Find("menuBar")->Get<Widget>()};
    const Object& cinema = *map.Find("cinemaIcon");
    const auto alphas = [&] {
        std::vector<float> values;
        values.reserve(around.size());
        for (const Widget* widget : around)
            values.push_back(widget->alpha);
        return values;
    };
    // The first round closes the popup from code and the second by its button, since both ways
    // have to restore the home screen.
    for (const bool byButton : {false, true}) {
        OpenBuild(50);
        Wait(1);
        // The comparison is exact, so a fade has to end on 0 or 1 itself and not merely close to
        // it.
        EXPECT_EQ(alphas(), std::vector<float>(around.size(), 0)) << byButton;
        EXPECT_GT(cinema.position.y, 0) << byButton;
        if (byButton)
            driver->Tap("btnClose");
        else
            PopupController::Instance()->CloseAll();
        Wait(1);
        EXPECT_THAT(Popups(), IsEmpty());
        EXPECT_EQ(alphas(), std::vector<float>(around.size(), 1)) << byButton;
        EXPECT_EQ(cinema.position.y, 0) << byButton;
    }
}

// The drops already in the air finish the cinema by the new prices, though the popup's own count is by the old ones.
TEST_F(CinemaBuildTest, CheaperPricesDuringABuildMoveThePopupOnOnce)
{
    OpenBuild(120);
    HoldBuild(0.35);
    // The popup counts tickets as they leave and the record as they land, so a lead of the popup
    // proves that some are still flying.
    ASSERT_GT(Popup().BuildProgressNow()[0], Record().cinemaBuildProgress[0]) << "tickets are in the air";
    // The whole cinema now costs 4 tickets instead of 100, so the landing drops complete it while
    // the popup's own count is still far from the old total.
    Skins().configModel.listSkinCinemaConfig[1].listBuildPrice = {1, 1, 1, 1};
    Wait(1.5);
    ASSERT_TRUE(Record().listSkinCinemaStatus[1]);
    EXPECT_TRUE(Popup().IsMovingOn());
    Wait(6);
    EXPECT_THAT(Popups(), ElementsAre("PopupCinemaBuildCtrl")) << "the popup moves on instead of closing";
    EXPECT_EQ(GameUITabMapCtrl::Instance()->CurCinemaBuild()->skinIndex, 2);
    // A building state left over from the interrupted hold would keep the button dead for cinema
    // 2, which the last hold then tries.
    EXPECT_FALSE(Popup().IsBuilding()) << "the button can be held again";
    HoldBuild(1);
    EXPECT_GT(Record().cinemaBuildProgress[0], 0);
}

// The title is the stage's name alone, in the player's language, and changes with it.
TEST_F(CinemaBuildTest, TheTitleNamesTheStageInThePlayersLanguage)
{
    OpenBuild(10);
    LocalizationManager& texts = *LocalizationManager::Instance();
    EXPECT_EQ(TextOf("txtCinemaName"), texts.GetTextByLanguage(TextKey::HC_StageName1));
    // Comparing with the text table alone would pass with a wrong entry in it, so the words are
    // checked too. The popup stays open over the change of language, so its title has to be
    // rewritten in place.
    EXPECT_EQ(TextOf("txtCinemaName"), "Starlight Drive-In");
    texts.ChangeLanguage(SystemLanguage::German);
    EXPECT_EQ(TextOf("txtCinemaName"), texts.GetTextByLanguage(TextKey::HC_StageName1));
    EXPECT_EQ(TextOf("txtCinemaName"), "Sternen-Autokino");
}

// The handlers are called directly, with no frame between down, up and down, which a hold through
// the driver would not give. A second hold would send its own first drop and leave progress at 2
// instead of 1.
TEST_F(CinemaBuildTest, PressingAgainDuringAHoldStartsNoSecondOne)
{
    OpenBuild(100);
    PopupCinemaBuildCtrl& popup = Popup();
    popup.BtnBuildDown();
    popup.BtnBuildUp();
    popup.BtnBuildDown();
    Wait(0.05);
    popup.BtnBuildUp();
    Wait(2);
    EXPECT_EQ(Wallet().dataModel.ticket + Record().cinemaBuildProgress[0], 100);
    EXPECT_EQ(Record().cinemaBuildProgress[0], 1) << "one hold, whose first drop carries one ticket";
}

}

namespace YmoGames::Tests {

// Changes the record behind the view's back, by payment and by reward, and expects the parts on
// the map to follow without the build popup.
TEST_F(CinemaBuildTest, AShownViewFollowsItsCinemaWhenARewardGrantsIt)
{
    GameUITabMapCtrl& map = *GameUITabMapCtrl::Instance();
    // A hidden part is reported as -99, which keeps it apart from a shown part with a fill of 0.
    // The cinema is looked up at each call because the button for the next one replaces it.
    const auto fills = [&] {
        std::vector<float> values;
        for (const CinemaListObjBuild& part : map.CurCinemaBuild()->Parts())
            values.push_back(part.objBuild->IsActiveSelf() ? part.material->fillRatio : -99);
        return values;
    };
    const auto hasSite = [&] { return map.CurCinemaBuild()->GetObject().Find("objConstructionSite")->IsActiveSelf(); };
    // 10 tickets are exactly the price of the first part, so it is full and the second one
    // appears, still empty.
    Skins().BuildSkinCinema(1, 10);
    EXPECT_EQ(fills(), (std::vector<float>{Material::Filled, 0, -99, -99})) << "the paid part and the next one";
    EXPECT_TRUE(hasSite());

    driver->Tap("btnNextCinema");
    Wait(0.6);
    ASSERT_EQ(map.CurCinemaBuild()->skinIndex, 2);
    EXPECT_EQ(fills(), (std::vector<float>{Material::Unfilled, -99, -99, -99})) << "only the outline of its first part";
    EXPECT_TRUE(hasSite());
    Manager().ClaimItem({{ItemType::SkinStage, 2}}, CurrencyUsePos::mail_box, true);
    // PayAll settles the reward at once. No frame runs before the checks, so the view has to be
    // updated within that call.
    DropItemController::Instance()->PayAll();
    EXPECT_EQ(fills(), std::vector<float>(4, Material::Filled));
    EXPECT_FALSE(hasSite()) << "a whole cinema stands clear of its building site";
}

}
