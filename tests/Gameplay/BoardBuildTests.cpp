/*
 * Checks how a level becomes a board: where cells, blocks, passengers, lanes and fences are
 * placed, what a start takes from the stock, and what clearing the board stops. Levels are drawn
 * as rows of text; Play returns once the board runs and is unlocked, while StartLevel returns with
 * the build under way, which the tests about interrupting a build rely on. Cells are numbered row
 * by row from the top left, and blocks and passengers in the order in which the picture lists
 * them.
 */
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Runtime.h"
#include "Features/Skins/SkinManager.h"
#include "GameUI/DropItemController.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "Gameplay/BoardFixture.h"
#include "Gameplay/Element/FenceObjectCtrl.h"

namespace YmoGames::Tests {

namespace {

class BoardBuildTest : public BoardFixture {};

// Compares each axis on its own with a small tolerance, so a failure names the axis that is off
// and rounding in the transforms does no harm.
void ExpectNear(Vec3 actual, Vec3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

int CountTagged(int32_t key)
{
    int count = 0;
    // Counts an entry only if its key and the fence's own indexEx agree, so a fence filed under
    // the wrong key yields 0.
    for (const auto& [k, fence] : GameplayController::Instance()->listFenceExObj)
        count += k == key && fence->indexEx == key;
    return count;
}

// How far what a block shows reaches across the board and in depth, from one side to the other.
Vec2 Footprint(const SeatObjectCtrl& seat)
{
    // The corners start at the opposite extremes, so the first vertex sets both. If nothing is
    // visible the result is far below zero and fails the callers' lower bounds.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    seat.GetObject().ForEach<MeshRenderer>([&](const MeshRenderer& renderer) {
        if (!renderer.GetObject().IsActive())
            return;
        // Vertices are measured in world space, so the rotation and scale of the block and its
        // parts are included.
        const Mat4 world = renderer.GetObject().WorldMatrix();
        for (const Mesh::Vertex& vertex : renderer.mesh->vertices) {
            const Vec3 at = world * Vec4(vertex.position, 1);
            low = glm::min(low, Vec2(at.x, at.z));
            high = glm::max(high, Vec2(at.x, at.z));
        }
    });
    return high - low;
}

}

TEST_F(BoardBuildTest, LaysOutCellsBlocksAndQueues)
{
    Play({.rows =
              {
                  ". . . .",
                  ". . R>3 .",
                  ". . - .",
                  ". x - .",
                  ". . . .",
                  ". . . .",
              },
          .queues = {"GGGGG", "", "", ""},
          .gateRows = {2, -1, -1, -1}});

    // The board is centred on the origin with cells one unit apart: with 4 columns and 6 rows, x
    // is column - 1.5 and z is 2.5 - row. Cell 23 is column 3 of row 5, hence {1.5, 0, -2.5}.
    ExpectNear(Cell(0).GetObject().WorldPosition(), {-1.5f, 0, 2.5f});
    ExpectNear(Cell(23).GetObject().WorldPosition(), {1.5f, 0, -2.5f});
    // The two floor looks alternate like a chessboard: cells 0 and 5 have an even sum of column
    // and row, cells 1 and 4 an odd one.
    EXPECT_TRUE(Cell(0).objMap0.IsActiveSelf() && Cell(5).objMap0.IsActiveSelf());
    EXPECT_TRUE(Cell(1).objMap1.IsActiveSelf() && Cell(4).objMap1.IsActiveSelf());
    EXPECT_TRUE(Cell(13).objHide.IsActiveSelf());
    EXPECT_FALSE(Cell(12).objHide.IsActiveSelf());

    // A block three wide facing right covers its column and stands on its middle cell.
    EXPECT_EQ(Seat(0).dataModel.pos, 6);
    for (const int32_t covered : {6, 10, 14})
        EXPECT_TRUE(Cell(covered).hasSeat) << covered;
    ExpectNear(Seat(0).GetObject().WorldPosition(), Cell(10).GetObject().WorldPosition());

    // Nobody can go: five wait at the left gate of row 2, up the lane and then out along the far edge.
    const Vec3 expected[] = {{-3, 0, 0.5f}, {-3, 0, 1.5f}, {-3, 0, 2.5f}, {-4, 0, 2.5f}, {-5, 0, 2.5f}};
    for (int32_t i = 0; i < 5; ++i)
        ExpectNear(User(i).GetObject().WorldPosition(), expected[i]);
    EXPECT_TRUE(Cell(8).objGate0.IsActiveSelf());
    EXPECT_FALSE(Cell(3).objGate1.IsActiveSelf());
    // The fourth passenger is the first one on the far edge, and is turned towards the lane.
    EXPECT_NEAR(User(3).GetObject().rotation.y, 90, 1e-3f);
}

TEST_F(BoardBuildTest, PavesLanesAndFencesEdgesButWhereQueuesComeIn)
{
    // Left gates in rows 3 and 1, a right gate in row 0; the fourth gate has nobody.
    Play({.rows =
              {
                  ". . .",
                  ". . .",
                  ". . .",
                  ". . .",
                  ". . .",
              },
          .queues = {"R", "G", "B", ""},
          .gateRows = {3, 0, 1, -1}});
    auto& board = Board();
    EXPECT_EQ(board.listWayObj[0].size(), 2u);
    EXPECT_EQ(board.listWayObj[1].size(), 3u);
    EXPECT_EQ(board.listWayObj[2].size(), 0u);
    EXPECT_TRUE(board.listWayObj[3].empty());
    // Cell 14 is the last cell of the right edge. A gate without a queue must not be drawn there
    // or anywhere on that edge.
    EXPECT_FALSE(Cell(14).objGate1.IsActiveSelf());

    // One fence is marked on each side with a gate, and only one, however many gates the side has.
    EXPECT_EQ(CountTagged(FenceObjectCtrl::AboveLeftGate), 1);
    EXPECT_EQ(CountTagged(FenceObjectCtrl::BelowRightGate), 1);
    // With 5 rows, z is 2 - row. The mark lies at row 0, directly above the upper of the two left
    // gates, in row 1. On the right the gate is in row 0 and the mark one row below it, at z = 1.
    ExpectNear(board.listFenceExObj.at(FenceObjectCtrl::AboveLeftGate)->GetObject().WorldPosition(), {-1.75f, 0, 2});
    ExpectNear(board.listFenceExObj.at(FenceObjectCtrl::BelowRightGate)->GetObject().WorldPosition(), {1.75f, 0, 1});
}

TEST_F(BoardBuildTest, ALeftGateInTheFirstRowMarksNoFence)
{
    // A gate in row 0 has no row above it whose fence could carry the mark; the gate itself still
    // has to show.
    Play({.rows = {". .", ". ."}, .queues = {"R", "", "", ""}, .gateRows = {0, -1, -1, -1}});
    EXPECT_FALSE(Board().listFenceExObj.contains(FenceObjectCtrl::AboveLeftGate));
    EXPECT_TRUE(Cell(0).objGate0.IsActiveSelf());
}

TEST_F(BoardBuildTest, APickedPreBoosterIsTakenFromTheStockOrDroppedWithoutOne)
{
    WriteRecord("CurrencyDbModel", R"({"listBoosterPre":[0,2,0]})");
    WriteRecord("GameplayDbModel", R"({"levelSelected":20,"levelHighest":20})");
    Start();
    Progress().configModel.listLevel.assign(1, MakeLevel({.rows = {". R^"}, .queues = {"G", "", "", ""}}));
    // The picks must be made after the game has started and before the level does, so this test
    // goes through the steps itself instead of calling StartLevel.
    GameUIGameplayCtrl::Instance()->listBoosterPreSelected = {true, true, true};
    Board().PlayCampaign();
    const auto& picked = Board().DictBoosterPreSelected();
    // All three were picked, but only Time was in stock. It stays picked and its stock falls from
    // 2 to 1; the others are dropped and their stock stays at 0 instead of going negative.
    EXPECT_FALSE(picked[IndexOf(BoosterPreIndex::X2Ticket)]);
    EXPECT_TRUE(picked[IndexOf(BoosterPreIndex::Time)]);
    EXPECT_FALSE(picked[IndexOf(BoosterPreIndex::Jump)]);
    EXPECT_EQ(Wallet().GetNumbBoosterPre(BoosterPreIndex::X2Ticket), 0);
    EXPECT_EQ(Wallet().GetNumbBoosterPre(BoosterPreIndex::Time), 1);
    EXPECT_EQ(Wallet().GetNumbBoosterPre(BoosterPreIndex::Jump), 0);
}

TEST_F(BoardBuildTest, AStartWhileABoardIsBuiltIsRefused)
{
    StartLevel({.rows = {". R^"}, .queues = {"R", "", "", ""}});
    Wait(0.1);
    ASSERT_TRUE(Board().IsBuilding());
    const size_t starts = Events("level_start").size();
    Board().PlayCampaign();
    EXPECT_EQ(Events("level_start").size(), starts);
    ASSERT_TRUE(WaitFor([] { return Board().GameplayRunning(); }));
    // One block and two cells are what a single build makes; a second build running alongside
    // would add to them.
    EXPECT_EQ(Board().listSeatObj.size(), 1u);
    EXPECT_EQ(Board().listMapPos.size(), 2u);
}

TEST_F(BoardBuildTest, LeavingWhileABoardIsBuiltEndsTheBuild)
{
    StartLevel({.rows = {". R^"}, .queues = {"G", "", "", ""}});
    Wait(0.1);
    ASSERT_TRUE(Board().IsBuilding());
    Board().ClearMap();
    // Gives a build that had survived the clearing time to show itself by filling the lists again.
    Wait(4);
    EXPECT_FALSE(Board().GameplayRunning());
    EXPECT_TRUE(Board().listMapPos.empty());
    EXPECT_TRUE(Board().listSeatObj.empty());
    // And the next start builds as ever.
    Board().PlayCampaign();
    EXPECT_TRUE(WaitFor([] { return Board().GameplayRunning(); }));
    EXPECT_EQ(Board().listMapPos.size(), 2u);
}

TEST_F(BoardBuildTest, ClearingTheBoardEndsItsWalksTicketsAndFootsteps)
{
    // The seat is at the far end of a seven-cell row, which makes the walk long enough to be cut
    // short.
    Play({.rows = {". . . . . . R^"}, .queues = {"R", "", "", ""}});
    // The walk has begun; its footsteps sound and its ticket is not yet paid.
    const auto footsteps = [this] {
        return std::ranges::count_if(audio.playing, [](const auto& voice) { return voice.second == "HumanMove"; });
    };
    ASSERT_TRUE(WaitFor([&] { return footsteps() > 0; }, 0.3));
    ASSERT_EQ(Board().TicketCollected(), 0);
    const UserObjectCtrl* walker = &User(0);
    // The handle turns false when the passenger is destroyed, so it can be tested after the
    // clearing, when User(0) can no longer be asked.
    const Handle<const UserObjectCtrl> watch(walker);
    Board().ClearMap();
    Wait(2);
    EXPECT_FALSE(watch);
    EXPECT_EQ(Board().TicketCollected(), 0);
    EXPECT_TRUE(Board().listSeatObj.empty());
    EXPECT_TRUE(Board().IsLocked());
    EXPECT_EQ(footsteps(), 0);
}

TEST_F(BoardBuildTest, BoostersStillFlyingArePaidBeforeTheLevelCopiesTheStock)
{
    Play({.rows = {". R^"}, .queues = {"G", "", "", ""}});
    const int32_t before = Wallet().GetNumbBooster(BoosterIndex::Jump);
    // The boosters are credited by the callback, which runs when the dropped item arrives and not
    // when it is launched.
    DropItemController::Instance()->DropItem("coin", Vec3(0), AudioId::BoosterDrop, 0, [] {
        Wallet().ChangeNumbBooster(BoosterIndex::Jump, 2, CurrencyUsePos::tool_cheat);
    });
    // No frame passes between the drop and this call, so the clearing itself has to finish the
    // flight before it copies the stock. Otherwise the level's copy would lack the two boosters.
    Board().ClearMap();
    EXPECT_EQ(Board().GetNumbBoosterTemp(BoosterIndex::Jump), before + 2);
}

// Whatever chairs are worn, a box fills every cell that it covers with one crate, and shows no seat.
TEST_F(BoardBuildTest, ABoxTwoWideIsOneCrateAcrossBothOfItsCells)
{
    // Blocks are numbered in reading order: 0 is a single box, 1 a box two wide across, 2 a red
    // seat of the same width, and 3 a box that faces right and so reaches down over two rows.
    Play({.rows = {"X . . .", "X^2 - R^2 -", "X>2 . . .", "- . . ."}, .queues = {"G", "", "", ""}});
    const size_t chairs = SkinManager::Instance()->configModel.listSkinChairInGame.size();
    for (int32_t chair = 0; chair < static_cast<int32_t>(chairs); ++chair) {
        SkinManager::Instance()->EquipSkinChair(chair);
        // The board is built anew for each chair, so that its blocks are made with the skin just
        // equipped.
        Board().ClearMap();
        Board().PlayCampaign();
        ASSERT_TRUE(WaitFor([] { return Board().GameplayRunning(); }));

        const Vec2 single = Footprint(Seat(0));
        // A cell measures 1, so a single crate must nearly fill one cell without leaving it, and a
        // double one must come close to 2 along its length and stay below 1 across.
        EXPECT_TRUE(single.x > 0.8f && single.x < 1 && single.y < 1) << chair;
        const Vec2 across = Footprint(Seat(1));
        EXPECT_TRUE(across.x > 1.8f && across.x < 2.05f && across.y < 1) << chair;
        const Vec2 down = Footprint(Seat(3));
        EXPECT_TRUE(down.y > 1.8f && down.y < 2.05f && down.x < 1) << chair;
        for (const int32_t box : {1, 3}) {
            for (const Material* mesh : Seat(box).listChairMesh)
                EXPECT_FALSE(mesh->GetObject().IsActive()) << chair;
        }
        // The seats of the same width beside them keep their chairs and crate none.
        EXPECT_TRUE(Seat(2).listChairMesh.front()->GetObject().IsActive()) << chair;
        EXPECT_NEAR(Footprint(Seat(2)).x, across.x, 0.2f) << chair;
    }
}

}
