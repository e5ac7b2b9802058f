/*
 * Checks how skins are owned, built, bought, worn, saved and configured. Most tests replace the
 * shipped lists with a few small skins, act through SkinManager and compare its saved record
 * afterwards; others write a record or a remote text first and reload. Stages are built step by
 * step with tickets, and whatever unlocks one, be it a payment, a reward or a repair on loading,
 * also has to move the build to the next stage. Listener counts include one call made when the
 * callback is added.
 */
#include "BaseGame/Database/ConfigAsset.h"
#include "BaseGame/Database/SaveDataManager.h"
#include "Engine/Render/PictureLibrary.h"
#include "Engine/Templates/TemplateLibrary.h"
#include "Engine/UI/Image.h"
#include "Features/Skins/SkinManager.h"
#include "GameUI/Common/RewardItemUICtrl.h"
#include "GameUI/DropItemController.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

using enum SkinUnlockType;

// Fields that are not named keep their defaults. The prices are the four build steps of a stage;
// unlockValue is the price of a Gold skin, which is taken from the wallet's tickets.
SkinItemCfModel SkinOf(int32_t index, SkinUnlockType unlockType, std::vector<int32_t> prices = {},
                       bool isNewSkin = false, int32_t unlockValue = 0)
{
    return {.index = index,
            .name = fmt::format("skin {}", index),
            .unlockType = unlockType,
            .unlockValue = unlockValue,
            .listBuildPrice = std::move(prices),
            .isNewSkin = isNewSkin};
}

// Two stages to build with a bought one between them, and a chair that is sold and one that is free but new.
class SkinTest : public GameFixture {
protected:
    void SetUp() override
    {
        Start();
        // Build is spelled out in full because the bare word is also the function that makes
        // widgets from markup.
        Skins().configModel.listSkinCinemaConfig = {SkinOf(0, Free), SkinOf(1, SkinUnlockType::Build, {10, 20, 30, 40}),
                                                    SkinOf(2, Gold), SkinOf(3, SkinUnlockType::Build, {5, 5, 5, 5})};
        Skins().configModel.listSkinChairConfig = {SkinOf(0, Free), SkinOf(1, Gold, {}, true, 50),
                                                   SkinOf(2, Free, {}, true)};
        Skins().configModel.listSkinHumanConfig = {SkinOf(0, Free), SkinOf(1, Event)};
        // Start has already loaded a record for the shipped lists. The reset drops it and the
        // repair fits the fresh one to the small lists, so both must come after the configuration
        // is replaced.
        Skins().ResetData();
        Skins().RepairData();
    }

    // Flushes first, so that a write still pending cannot land on top of the record put there by
    // hand, then has the manager load that record and repair it.
    void Reload(std::string_view record)
    {
        SaveDataManager::Instance()->Flush();
        WriteRecord("SkinDbModel", record);
        Skins().ReloadData();
    }

    static SkinManager& Skins() { return *SkinManager::Instance(); }
    static const SkinDbModel& Record() { return Skins().dataModel; }
    // Loads the configuration afresh from the assets, unaffected by what a test has changed in the
    // manager's copy.
    SkinCfModel Shipped() const { return LoadConfig<SkinCfModel>(assets, "skins"); }
};

}

// Uses the plain fixture, since SkinTest would replace the shipped lists that are checked here.
TEST_F(GameFixture, TheShippedGameOwnsAndWearsTheFirstSkinOfEachKind)
{
    Start();
    const SkinManager& skins = *SkinManager::Instance();
    const SkinDbModel& record = skins.dataModel;
    const auto onlyTheFirst = [](size_t count) {
        std::vector<bool> owned(count, false);
        owned[0] = true;
        return owned;
    };
    EXPECT_EQ(record.listSkinCinemaStatus, onlyTheFirst(12));
    EXPECT_EQ(record.listSkinChairStatus, onlyTheFirst(6));
    EXPECT_EQ(record.listSkinGroundStatus, onlyTheFirst(6));
    EXPECT_EQ(record.listSkinHumanStatus, onlyTheFirst(6));
    EXPECT_EQ(record.cinemaBuildIndex, 1) << "the first cinema to build follows the one that stands";
    EXPECT_THAT(record.cinemaBuildProgress, ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(skins.EquippedCinema().cinema, "ClassicCinema");
    EXPECT_EQ(skins.EquippedGround().mapPos, "ClassicMapPos");
    EXPECT_EQ(skins.EquippedHuman().userPrefab, "ClassicPerson");
    // Read from the stored record and not from the manager, to show that the first run was saved.
    EXPECT_EQ(ReadRecord("SkinDbModel")["skinChairSelected"], Json(0));
}

TEST_F(SkinTest, AFirstRunOwnsTheFreeSkinsBuildsTheSecondStageAndLightsOnlyTheStageBadge)
{
    EXPECT_EQ(Record().cinemaBuildIndex, 1);
    EXPECT_THAT(Record().cinemaBuildProgress, ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(Record().listSkinCinemaStatus, ElementsAre(true, false, false, false));
    // Chair 2 is free and so owned from the start, but its tag still says new: ownership follows
    // the unlock type, the tag follows isNewSkin.
    EXPECT_THAT(Record().listSkinChairStatus, ElementsAre(true, false, true));
    EXPECT_THAT(Record().listTagNewSkinChairStatus, ElementsAre(false, true, true));
    EXPECT_THAT(Record().listSkinHumanStatus, ElementsAre(true, false));
    EXPECT_TRUE(Record().notifyNewSkinCinema);
    EXPECT_FALSE(Record().notifyNewSkinChair || Record().notifyNewSkinGround || Record().notifyNewSkinHuman);
    EXPECT_EQ(Record().skinCinemaSelected + Record().skinChairSelected + Record().skinHumanSelected, 0);
}

TEST_F(SkinTest, TicketsFillOneStepAtATimeAndTheLastStepFinishesTheStage)
{
    int told = 0;
    const Tracked screen;
    Skins().AddCallbackSkinCinema(screen, [&] { ++told; });
    Skins().ResetNotifyNewSkinCinema();
    // Adding the callback and resetting the badge both tell the listener, so the count starts
    // again here.
    told = 0;

    // Stage 3 is not the one being built, so even 100 tickets change nothing and nobody is told.
    EXPECT_FALSE(Skins().BuildSkinCinema(3, 100));
    EXPECT_THAT(Record().cinemaBuildProgress, ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(told, 0);

    // The steps cost 10, 20, 30 and 40. The first payment of 25 more than fills step one, and the
    // next, of 3, goes to step two without the 15 left over.
    EXPECT_FALSE(Skins().BuildSkinCinema(1, 25));
    EXPECT_FALSE(Skins().BuildSkinCinema(1, 3));
    EXPECT_THAT(Record().cinemaBuildProgress, ElementsAre(25, 3, 0, 0)) << "an overshoot stays in its step";
    // 17 brings step two to its 20, 30 fills step three, and 39 leaves the last step one ticket
    // short of 40.
    EXPECT_FALSE(Skins().BuildSkinCinema(1, 17));
    EXPECT_FALSE(Skins().BuildSkinCinema(1, 30));
    EXPECT_FALSE(Skins().BuildSkinCinema(1, 39));
    EXPECT_FALSE(Record().listSkinCinemaStatus[1]);

    // True is returned only by the payment that finishes the stage.
    EXPECT_TRUE(Skins().BuildSkinCinema(1, 1));
    EXPECT_TRUE(Record().listSkinCinemaStatus[1]);
    EXPECT_TRUE(Record().notifyNewSkinCinema);
    EXPECT_EQ(Record().cinemaBuildIndex, 3) << "the bought stage is skipped";
    EXPECT_THAT(Record().cinemaBuildProgress, ElementsAre(0, 0, 0, 0));
    // Six payments were accepted, so the unlock at the end accounts for one call more; the refused
    // payment adds none.
    EXPECT_EQ(told, 7);
    // Events count skins from 1, so the stage at index 1 is reported as 2.
    EXPECT_THAT(Events("skin_unlocked"), Contains(R"({"index":"2","type":"stage","level":"1"})"));
}

TEST_F(SkinTest, AStageGrantedWhileItIsBuiltMovesTheBuildOnAndKeepsNoTickets)
{
    Skins().BuildSkinCinema(1, 15);
    Manager().ClaimItem({{ItemType::SkinStage, 1}}, CurrencyUsePos::mail_box, true);
    // Claimed items wait in the drop controller; this pays them out at once, without their
    // animation time.
    DropItemController::Instance()->PayAll();
    EXPECT_TRUE(Record().listSkinCinemaStatus[1]);
    EXPECT_EQ(Record().cinemaBuildIndex, 3);
    // The 15 tickets paid into stage 1 are not carried over to stage 3.
    EXPECT_THAT(Record().cinemaBuildProgress, ElementsAre(0, 0, 0, 0));

    // Stage 3 is the last one to build. After it the target is -1 with no steps at all.
    Skins().UnlockSkinCinema(3, false);
    EXPECT_EQ(Record().cinemaBuildIndex, -1);
    EXPECT_THAT(Record().cinemaBuildProgress, IsEmpty());
    // The index equals the current target here, so comparing the two is not enough to refuse it.
    EXPECT_FALSE(Skins().BuildSkinCinema(-1, 5));
}

TEST_F(SkinTest, BuyingASkinClearsTheBadgeThatARewardLitAndAnOwnedSkinIsNotSoldAgain)
{
    Wallet().ChangeTicket(80);
    // At 31 the chair is well within the 80 tickets, so the refusal below can only come from its
    // being owned already.
    Skins().configModel.listSkinChairConfig.push_back(SkinOf(3, Gold, {}, false, 31));
    // Gives the added chair its slot in the record, which was made for three.
    Skins().RepairData();
    Manager().ClaimItem({{ItemType::SkinChair, 3}}, CurrencyUsePos::mail_box, true);
    DropItemController::Instance()->PayAll();
    EXPECT_TRUE(Record().notifyNewSkinChair);
    EXPECT_FALSE(Skins().UnlockSkinChairByGold(3)) << "a skin granted as a reward is owned";
    EXPECT_EQ(Wallet().dataModel.ticket, 80);

    // 80 less 50 leaves 30. A purchase by the player clears the badge, while a reward lights it.
    EXPECT_TRUE(Skins().UnlockSkinChairByGold(1));
    EXPECT_TRUE(Record().listSkinChairStatus[1]);
    EXPECT_FALSE(Record().notifyNewSkinChair);
    EXPECT_EQ(Wallet().dataModel.ticket, 30);
    EXPECT_FALSE(Skins().UnlockSkinChairByGold(1));
    EXPECT_FALSE(Skins().UnlockSkinChairByGold(2)) << "a free skin is not sold";
    EXPECT_EQ(Wallet().dataModel.ticket, 30);
    EXPECT_THAT(Events("skin_unlocked"), ElementsAre(R"({"index":"4","type":"chair","level":"1"})",
                                                     R"({"index":"2","type":"chair","level":"1"})"));

    // The chair is owned already, yet the reward lights the badge again and logs a third event.
    Manager().ClaimItem({{ItemType::SkinChair, 1}}, CurrencyUsePos::mail_box, true);
    DropItemController::Instance()->PayAll();
    EXPECT_TRUE(Record().notifyNewSkinChair);
    EXPECT_EQ(Events("skin_unlocked").size(), 3u);
}

TEST_F(SkinTest, ASkinCostsItsWholePriceOrNothing)
{
    // One ticket short of the chair's 50; the single ticket added below makes the difference.
    Wallet().ChangeTicket(49);
    EXPECT_FALSE(Skins().BuySkin(SkinKind::Chair, 1));
    EXPECT_FALSE(Record().listSkinChairStatus[1]);
    Wallet().ChangeTicket(1);
    EXPECT_TRUE(Skins().BuySkin(SkinKind::Chair, 1));
    EXPECT_EQ(Wallet().dataModel.ticket, 0) << "exactly the price leaves nothing";
    EXPECT_EQ(Record().skinChairSelected, 0) << "a bought skin is not worn until chosen";
}

TEST_F(SkinTest, SkinsThatTheConfigurationLacksAreNeitherGrantedBoughtNorWorn)
{
    // The whole record is compared as JSON, so a change in any saved field would show, not just in
    // those of the skins named.
    const Json before = WriteJson(Record());
    // There are two humans and three chairs, so indexes 2 and 3 are the first ones past their
    // ends; -1 covers the other side.
    Manager().ClaimItem({{ItemType::SkinHuman, 2}, {ItemType::SkinGround, -1}}, CurrencyUsePos::mail_box, true);
    DropItemController::Instance()->PayAll();
    Skins().UnlockSkinChairByGold(3);
    Skins().EquipSkinHuman(2);
    Skins().EquipSkinCinema(-1);
    EXPECT_EQ(WriteJson(Record()), before);
    EXPECT_THAT(Events("skin_unlocked"), IsEmpty());
    EXPECT_EQ(Wallet().dataModel.ticket, 0);
}

TEST_F(SkinTest, EquippingClearsTheNewTagAndABadgeResetTellsOnlyItsKind)
{
    int chairs = 0;
    int humans = 0;
    const Tracked screen;
    Skins().AddCallbackSkinChair(screen, [&] { ++chairs; });
    Skins().AddCallbackSkinHuman(screen, [&] { ++humans; });

    Skins().EquipSkinChair(2);
    EXPECT_EQ(Record().skinChairSelected, 2);
    // Only the tag of the chair put on is cleared; chair 1 is still new.
    EXPECT_THAT(Record().listTagNewSkinChairStatus, ElementsAre(false, true, false));
    Skins().UnlockSkinChair(1, true);
    Skins().ResetNotifyNewSkinChair();
    EXPECT_FALSE(Record().notifyNewSkinChair);
    // One call when the callback is added, then one each for the equip, the unlock and the badge
    // reset. Humans hear only the first kind.
    EXPECT_EQ(chairs, 4);
    EXPECT_EQ(humans, 1);
    // The fixture replaces the price lists only, so the prefabs still come from the shipped
    // in-game entry at the equipped index.
    EXPECT_EQ(Skins().EquippedChair().seat2Prefab, "DeckSeat2") << "the board is dressed in the equipped chairs";
}

TEST_F(SkinTest, LoadingRepairsTheRecordAndSavesOnlyWhatItChanged)
{
    // A saved text, and the build target, progress and owned stages that loading has to make of
    // it.
    struct Case {
        std::string_view record;
        int32_t target;
        std::vector<int32_t> progress;
        std::vector<bool> stages;
    };
    // In the second case every step of stage 3 costs 5 and has at least that, so it is finished;
    // no stage follows, hence -1 and no progress. In the last, -4 becomes 0 and the two entries
    // past the fourth step are dropped.
    const Case cases[] = {
        // A build whose steps are all paid is finished.
        {R"({"cinemaBuildIndex":1,"cinemaBuildProgress":[10,20,30,40],"listSkinCinemaStatus":[true,false]})",
         3,
         {0, 0, 0, 0},
         {true, true, false, false}},
        {R"({"cinemaBuildIndex":3,"cinemaBuildProgress":[5,9,5,6],"listSkinCinemaStatus":[true,true,false,false]})",
         -1,
         {},
         {true, true, false, true}},
        // The first stage is everybody's, and taking it back chooses the build afresh.
        {R"({"cinemaBuildIndex":3,"cinemaBuildProgress":[5,0,0,0],"listSkinCinemaStatus":[false]})",
         1,
         {0, 0, 0, 0},
         {true, false, false, false}},
        {R"({"cinemaBuildIndex":3,"cinemaBuildProgress":[5,0,0,0]})", 1, {0, 0, 0, 0}, {true, false, false, false}},
        // A build that the configuration lacks gives way to the next, and short progress counts as nothing paid.
        {R"({"cinemaBuildIndex":9,"cinemaBuildProgress":[9],"listSkinCinemaStatus":[true]})",
         1,
         {0, 0, 0, 0},
         {true, false, false, false}},
        {R"({"cinemaBuildIndex":1,"cinemaBuildProgress":[10],"listSkinCinemaStatus":[true]})",
         1,
         {10, 0, 0, 0},
         {true, false, false, false}},
        // Progress is made to fit the steps of its target.
        {R"({"cinemaBuildIndex":1,"cinemaBuildProgress":[10,-4,0,0,7,7],"listSkinCinemaStatus":[true]})",
         1,
         {10, 0, 0, 0},
         {true, false, false, false}},
    };
    for (const Case& test : cases) {
        Reload(test.record);
        EXPECT_EQ(Record().cinemaBuildIndex, test.target) << test.record;
        EXPECT_EQ(Record().cinemaBuildProgress, test.progress) << test.record;
        EXPECT_EQ(Record().listSkinCinemaStatus, test.stages) << test.record;
    }
    // Builds on from the last case: step one is paid with 10, so the 5 go to step two, which shows
    // that repaired progress can be paid into.
    EXPECT_FALSE(Skins().BuildSkinCinema(1, 5));
    EXPECT_THAT(Record().cinemaBuildProgress, ElementsAre(10, 5, 0, 0));

    // Each selection is wrong in its own way: 7 is past the end, -2 is below the start, and human
    // 2 is marked as owned but has no configuration. The short chair lists are filled from the
    // configuration, so free chair 2 comes out owned.
    Reload(
        R"({"skinChairSelected":7,"skinCinemaSelected":-2,"skinHumanSelected":2,"listSkinChairStatus":[true],"listTagNewSkinChairStatus":[],
               "listSkinHumanStatus":[true,true,true],"notifyNewSkinHuman":true})");
    EXPECT_EQ(Record().skinChairSelected, 0);
    EXPECT_EQ(Record().skinCinemaSelected, 0);
    EXPECT_EQ(Record().skinHumanSelected, 0) << "an equipped skin must be one that the configuration has";
    EXPECT_THAT(Record().listSkinChairStatus, ElementsAre(true, false, true));
    EXPECT_THAT(Record().listTagNewSkinChairStatus, ElementsAre(false, true, true));
    EXPECT_THAT(Record().listSkinHumanStatus, ElementsAre(true, true, true)) << "extra flags are kept";
    EXPECT_TRUE(SaveDataManager::Instance()->HasPendingWrites());

    SaveDataManager::Instance()->Flush();
    // Loads what the repair has just saved. Nothing is left to mend, so no write may follow;
    // otherwise each start of the game would save again.
    Skins().ReloadData();
    EXPECT_FALSE(SaveDataManager::Instance()->HasPendingWrites());
    EXPECT_TRUE(Record().notifyNewSkinHuman);
}

TEST_F(SkinTest, TheCloudCopyHasTheShortKeysInTheRecordsOrder)
{
    std::string keys;
    // Joined into one string, the keys are checked for their order as well as for their presence.
    const Json cloud = Record().ToCloudModel().ToJson();
    for (const auto& [key, value] : cloud.MembersOrNone())
        keys += key + " ";
    EXPECT_EQ(keys, "sbi sbp ss lss nns tns cs lcs nnc tnc gs lgs nng tng hs lhs nnh tnh ");
}

TEST_F(SkinTest, ARemoteListOverlaysTheSkinsItShares)
{
    // Entries are matched by their place in the list, whatever index they carry: the one that says
    // 7 stands second and so overlays stage 1.
    SetRemote({{"skin_config", R"({"s":[{"i":0},{"i":7,"n":"Dome","t":1,"b":[1,0,-3,4,5,6]}],
                                    "c":[{"i":0,"n":"Sofa","v":70,"t":2,"s":true},{"i":1,"t":2,"v":-5}]})"}});
    // The remote text is set before the game starts, here and in the later rounds, and the lists
    // are replaced only afterwards.
    Start();
    // A copy, so it still has the shipped values after the manager's own configuration is changed.
    const auto local = Skins().configModel;
    Skins().configModel.listSkinCinemaConfig = {SkinOf(0, Free), SkinOf(1, SkinUnlockType::Build, {10, 20, 30, 40}),
                                                SkinOf(2, Gold)};
    Skins().configModel.listSkinChairConfig = {SkinOf(0, Free), SkinOf(1, Gold, {}, true, 50)};
    int told = 0;
    const Tracked screen;
    Skins().AddCallbackSkinGround(screen, [&] { ++told; });
    Skins().ReloadRemoteConfig();

    const SkinCfModel& config = Skins().configModel;
    EXPECT_EQ(config.listSkinCinemaConfig[1].name, "Dome");
    EXPECT_EQ(config.listSkinCinemaConfig[1].index, 1) << "a skin keeps its place";
    // Over 10, 20, 30, 40 the remote sends 1, 0, -3, 4 and two more. The 0 and the -3 leave 20 and
    // 30 standing, and the last two have no step to go to.
    EXPECT_THAT(config.listSkinCinemaConfig[1].listBuildPrice, ElementsAre(1, 20, 30, 4))
        << "a step that costs nothing or less is ignored";
    // The remote list has only two stages, so the third keeps its local values.
    EXPECT_EQ(config.listSkinCinemaConfig[2].name, "skin 2");
    EXPECT_EQ(config.listSkinChairConfig[0].name, "Sofa");
    EXPECT_EQ(config.listSkinChairConfig[0].unlockType, Gold);
    EXPECT_EQ(config.listSkinChairConfig[0].unlockValue, 70);
    // A price of -5 is ignored like a bad step, and the 50 stays.
    EXPECT_EQ(config.listSkinChairConfig[1].unlockValue, 50);
    EXPECT_EQ(config.listSkinChairInGame[0].seat4Prefab, local.listSkinChairInGame[0].seat4Prefab);
    // One call when the callback is added and one for the reload.
    EXPECT_EQ(told, 2);

    // Cut off in the middle of the list. The restarted game needs its callback added again, which
    // brings the count to 3 before the reload makes it 4.
    SetRemote({{"skin_config", R"({"c":[)"}});
    Start();
    Skins().AddCallbackSkinGround(screen, [&] { ++told; });
    Skins().ReloadRemoteConfig();
    EXPECT_EQ(told, 4) << "a text that does not parse still tells the listeners";
    // Nothing of the broken text is applied, not even in part.
    EXPECT_EQ(WriteJson(Skins().configModel.ToJson()).Dump(), WriteJson(Shipped().ToJson()).Dump());

    SetRemote({});
    Start();
    Skins().AddCallbackSkinGround(screen, [&] { ++told; });
    Skins().ReloadRemoteConfig();
    // The one call more comes from adding the callback.
    EXPECT_EQ(told, 5) << "an empty text tells nobody";
}

TEST_F(SkinTest, ABuildThatCheaperStepsLeavePaidIsFinished)
{
    // Lowers the last step of stage 1 from 40 to 5 and leaves the other three as they are.
    SetRemote({{"skin_config", R"({"s":[{"i":0},{"i":1,"t":1,"b":[10,20,30,5]}]})"}});
    Start();
    Skins().configModel.listSkinCinemaConfig = {SkinOf(0, Free), SkinOf(1, SkinUnlockType::Build, {10, 20, 30, 40}),
                                                SkinOf(2, SkinUnlockType::Build, {5, 5, 5, 5})};
    // The build target is chosen anew from the lists just set.
    Skins().ResetData();
    // The last payment of 5 falls short of the local 40, so the stage stays open until the reload
    // brings the lower price and finds all four steps paid.
    for (const int32_t tickets : {10, 20, 30, 5})
        EXPECT_FALSE(Skins().BuildSkinCinema(1, tickets));
    Skins().ReloadRemoteConfig();
    EXPECT_TRUE(Record().listSkinCinemaStatus[1]);
    EXPECT_EQ(Record().cinemaBuildIndex, 2);

    // Tickets that land on a build that is paid already finish it.
    Skins().configModel.listSkinCinemaConfig[2].listBuildPrice = {1, 1, 1, 5};
    // The last step has 3 of its 5.
    for (const int32_t tickets : {1, 1, 1, 3})
        EXPECT_FALSE(Skins().BuildSkinCinema(2, tickets));
    // Changed without a reload, so nothing looks at the progress until the next payment. That
    // payment finds no step open and still has to finish the stage.
    Skins().configModel.listSkinCinemaConfig[2].listBuildPrice = {1, 1, 1, 3};
    EXPECT_TRUE(Skins().BuildSkinCinema(2, 1));
    EXPECT_TRUE(Record().listSkinCinemaStatus[2]);
    EXPECT_EQ(Record().cinemaBuildIndex, -1);
}

TEST_F(SkinTest, TheConfigurationIsCheckedAndTheSeatTemplateGoesByWidthFirst)
{
    const TemplateLibrary& templates = assets.Templates();
    SkinCfModel config = Shipped();
    // Check returns the problem as a text, and an empty one when there is none.
    EXPECT_EQ(config.Check(templates), "");
    config.listSkinGroundInGame[0].cashier = "NoSuchBooth";
    EXPECT_EQ(config.Check(templates), R"(listSkinGroundInGame[0].cashier names no template: "NoSuchBooth")");
    // Put right again before the next fault, because only one problem is reported at a time.
    config.listSkinGroundInGame[0].cashier = "ClassicCashier";
    config.listSkinHumanInGame.clear();
    EXPECT_EQ(config.Check(templates), "listSkinHumanInGame has 0 entries for 6 skins");
    config.listSkinCinemaConfig[1].listBuildPrice = {1, 2};
    // The human list is still empty here, so the build steps must be looked at before the in-game
    // lists.
    EXPECT_EQ(config.Check(templates), "listSkinCinemaConfig[1] is built in 2 steps, not 4");

    const ChairGameplayModel chairs = Shipped().listSkinChairInGame[0];
    // The type matters only for seats one wide: a BlockBox of width 1 gets the box, one of width 2
    // the ordinary seat. Widths outside 1 to 4 are treated as 1, so 5 with BlockBox gives the box
    // and 0 with Green the single seat.
    const std::tuple<int32_t, ObjectType, std::string> cases[] = {
        {1, ObjectType::Red, "ClassicSeat1"},      {1, ObjectType::BlockBox, "ClassicBox1"},
        {2, ObjectType::BlockBox, "ClassicSeat2"}, {3, ObjectType::Gray, "ClassicSeat3"},
        {4, ObjectType::Black, "ClassicSeat4"},    {0, ObjectType::Green, "ClassicSeat1"},
        {5, ObjectType::BlockBox, "ClassicBox1"},
    };
    for (const auto& [size, type, prefab] : cases)
        EXPECT_EQ(chairs.GetSeatObjectPrefab(size, type), prefab) << size << " " << NameOf(type);
}

TEST_F(SkinTest, ARewardCellShowsTheSkinItself)
{
    auto& cell = *Build("<RewardItemUICtrl/>").Get<RewardItemUICtrl>();
    // Description and picture are set before SetData, which fills the cell from the skin's
    // configuration.
    Skins().configModel.listSkinChairConfig[2].des = "Sofa";
    Skins().configModel.listSkinChairConfig[2].iconRw = "skin-chair";
    cell.SetData({ItemType::SkinChair, 2});
    // The 2 in the reward is the skin's index and not an amount, so the cell shows the description
    // in its place.
    EXPECT_EQ(TextOf("txtValue"), "Sofa");
    EXPECT_EQ(cell.GetObject().Find("imgIcon")->Get<Image>()->picture, assets.Pictures().Find("skin-chair"));
}

}
