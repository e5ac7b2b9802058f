/*
 * Checks the level files and the tools that play them: every level in the source tree is audited
 * against its stored solution, and small boards test loading, sending people in, replaying and
 * solving. Blocked supplies the board for the tests of the rules, and solutions from the solver go
 * through ReplaySolution, so the search is checked by the replay and not by its own word.
 */
#include "Engine/Core/Error.h"
#include "Gameplay/LevelDesign/BoardPlay.h"
#include "Gameplay/LevelDesign/LevelFiles.h"
#include "Gameplay/Models/LevelRemoteModel.h"
#include "Levels/LevelAudit.h"
#include "Levels/LevelSolver.h"

#include <gmock/gmock.h>

namespace YmoGames::Tests {

namespace {

using namespace Mivora::Levels;
using testing::ElementsAre;
using testing::IsEmpty;

// The path is fixed when the tests are built, so the level files are found whatever the working
// directory is.
const std::filesystem::path SourceRoot = MIVORA_SOURCE_DIR;

// A 3 x 3 board: a red block stands on the gate with its back to the queue, and a blue seat waits in the corner.
constexpr std::string_view BlockedGate = R"({"vs":1,"bv":0,"tl":30,"df":0,"mw":3,"mh":3,
    "lm":[{"i":0,"a":1},{"i":1,"a":1},{"i":2,"a":1},{"i":3,"a":1},{"i":4,"a":1},{"i":5,"a":1},
          {"i":6,"a":1},{"i":7,"a":1},{"i":8,"a":1}],
    "ls":[{"i":0,"x":0,"y":0,"w":2,"d":1,"t":5},{"i":1,"x":2,"y":2,"w":1,"d":0,"t":8}],
    "lu":[{"i":0,"g":0,"t":5,"h":0},{"i":1,"g":0,"t":8,"h":1},{"i":2,"g":0,"t":5,"h":0}],
    "lg":[-1,-1,-1,-1]})";

// Each call parses the text anew, so a test may change its level without touching another's.
LevelCfModel Blocked()
{
    return LevelRemoteModel::Parse(BlockedGate)->ToModel();
}

}

TEST(LevelFiles, EveryLevelIsSoundAndItsSolutionWinsItInTime)
{
    const std::vector<LevelAudit> audits = AuditLevels(SourceRoot / "assets/levels", SourceRoot / "tests/solutions");
    // A wrong or empty folder would let the loop below pass without checking anything; this stops
    // the test first.
    ASSERT_GE(audits.size(), 12u);
    for (const LevelAudit& audit : audits) {
        EXPECT_THAT(audit.faults, IsEmpty()) << audit.level;
        EXPECT_TRUE(audit.replay.isWon) << audit.level;
    }
}

TEST(LevelFiles, ABrokenLevelFileIsRefusedWithItsNameAndWhy)
{
    std::string broken(BlockedGate);
    // The 11 characters are the length of the text searched for. The blue seat moves to (0, 1),
    // which is cell 3, and the red block from (0, 0) already covers cells 0 and 3.
    broken.replace(broken.find(R"("x":2,"y":2)"), 11, R"("x":0,"y":1)");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {broken, "levels/campaign/0001.json: blocks 0 and 1 both cover cell 3"},
        {"[1, 2]", "levels/campaign/0001.json: not a level"},
        {R"({"mw":"three"})", "levels/campaign/0001.json: not a level"},
    };
    for (const auto& [text, message] : cases) {
        try {
            ParseLevelFile(text, CampaignLevelPath(1));
            // Reached only when nothing was thrown, that is, when a broken file was accepted.
            ADD_FAILURE() << "taken: " << text;
        } catch (const Error& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
    // The same call takes the sound text and returns a level with its links made, one list for
    // each of the 9 cells.
    EXPECT_EQ(ParseLevelFile(BlockedGate, CampaignLevelPath(1)).listPosLink.size(), 9u);
    EXPECT_EQ(ChallengeLevelPath(3, 2), "levels/challenge/03-2.json");
}

TEST(LevelFiles, AListReadsEachLevelOnceWhenItIsFirstNeededAndStopsAtOneThatIsBroken)
{
    std::vector<size_t> reads;
    // Every read is noted, so the test can tell a stored level from one read again. Indices count
    // from 0 and file numbers from 1.
    LevelList levels(3, [&reads](size_t index) {
        reads.push_back(index);
        return ParseLevelFile(index == 2 ? "[1, 2]" : BlockedGate, CampaignLevelPath(static_cast<int32_t>(index) + 1));
    });
    EXPECT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels.LoadedCount(), 0u);

    EXPECT_EQ(levels[1].mapSizeW, 3);
    // The edit must stick: the const access on the next line has to find the level already loaded,
    // not read it afresh.
    levels[1].timeLimit = 99;
    EXPECT_EQ(std::as_const(levels)[1].timeLimit, 99);
    EXPECT_THAT(reads, ElementsAre(1));

    // A failed read leaves nothing behind, so asking again reads again and throws again. That is
    // why 2 is noted twice while the loaded count stays at 1.
    EXPECT_THROW(levels[2], Error);
    EXPECT_THROW(levels[2], Error);
    EXPECT_THAT(reads, ElementsAre(1, 2, 2));
    EXPECT_EQ(levels.LoadedCount(), 1u);

    // The fill value is an element of the list itself, edit included. Entries 3 and 4 are copies
    // of it and count as loaded, 1 + 2 = 3, without a call to the reader.
    levels.resize(5, levels[1]);
    EXPECT_EQ(levels[4].timeLimit, 99);
    EXPECT_EQ(levels.LoadedCount(), 3u);
}

TEST(LevelFiles, TheQueuesGoInTurnFromGateZeroAfterEverySend)
{
    // Gate 0 and gate 1 both have a head that can sit; gate 0 goes, then its next person, before gate 1.
    LevelCfModel level = Blocked();
    level.listSeatObject = {{0, 1, 0, 1, SeatDirect::Down, ObjectType::Red},
                            {1, 1, 2, 1, SeatDirect::Up, ObjectType::Red},
                            {2, 2, 1, 1, SeatDirect::Up, ObjectType::Blue}};
    level.listUserObject = {
        {0, 0, ObjectType::Red, false}, {1, 1, ObjectType::Blue, false}, {2, 0, ObjectType::Red, false}};
    BoardPlay board(level);
    std::vector<int32_t> order;
    for (const BoardPlay::Dispatch& sent : board.SendPeople())
        order.push_back(sent.user);
    // Person 2 stands behind person 0 at gate 0 and goes before person 1, the head of gate 1: the
    // search for the next one starts again at gate 0 after each send.
    EXPECT_THAT(order, ElementsAre(0, 2, 1));
    EXPECT_TRUE(board.IsWon());
}

TEST(LevelFiles, AReplayStopsAtAMoveThatBreaksTheRules)
{
    // A path lists the cells of the block's corner, starting where it stands. Cells 2 and 3 are no
    // neighbours, since one ends a row and the other starts the next. On 5 the two-seat block
    // would also cover 8, where the blue seat is; on 6 it would hang over the bottom edge. Moves
    // are counted from 1, blocks from 0.
    const struct {
        std::string_view solution;
        std::string_view fault;
    } cases[] = {
        {R"({"moves":[{"seat":0,"path":[0,2]}]})", "move 1: block 0 jumps from 0 to 2"},
        {R"({"moves":[{"seat":0,"path":[0,1,2,3]}]})", "move 1: block 0 jumps from 2 to 3"},
        {R"({"moves":[{"seat":0,"path":[3]}]})", "move 1: block 0 stands on 0, not on 3"},
        {R"({"moves":[{"seat":0,"path":[0,1,2,5]}]})", "move 1: block 0 cannot stand on 5"},
        {R"({"moves":[{"seat":0,"path":[0,3,6]}]})", "move 1: block 0 cannot stand on 6"},
        {R"({"moves":[{"seat":2,"path":[8,7]}]})", "move 1: there is no block 2"},
        {R"({"moves":[{"seat":0,"path":[0,1]}]})", "1 people still wait after the solution"},
        {R"({"moves":[{"seat":0,"path":[0,3]},{"seat":1,"path":[8,7]}]})", "move 2 comes after the level is won"},
    };
    for (const auto& [text, fault] : cases) {
        std::vector<std::string> faults;
        // Level and fault list are new for each case, and exactly one fault is expected: the
        // replay must not go on to report what follows from it.
        ReplaySolution(Blocked(), LevelSolution::Parse(text).value(), faults);
        EXPECT_THAT(faults, ElementsAre(fault)) << text;
    }
}

TEST(LevelFiles, TheSolverFindsAShortestSolutionThatReplays)
{
    // One step down off the gate cell opens the way to every seat; going right would keep the back to the queue.
    const SolverResult result = SolveLevel(Blocked(), 10'000);
    ASSERT_TRUE(result.solution);
    EXPECT_TRUE(result.isShortest);
    const std::optional<LevelSolution>& solution = result.solution;
    // Asserted, not expected, because the next line reads the first move.
    ASSERT_EQ(solution->moves.size(), 1u);
    EXPECT_THAT(solution->moves[0].path, ElementsAre(0, 3));
    std::vector<std::string> faults;
    const Replay replay = ReplaySolution(Blocked(), *solution, faults);
    EXPECT_THAT(faults, IsEmpty());
    EXPECT_TRUE(replay.isWon);
    EXPECT_EQ(LevelSolution::Parse(solution->Dump())->Dump(), solution->Dump());

    // Boxed in, the block on the gate can never move, and nobody can come in.
    LevelCfModel walled = Blocked();
    // The boxes stand on cells 1 and 6. The red block covers 0 and 3, so one box bars the way
    // right and the other the way down; the edges close the rest.
    walled.listSeatObject.push_back({2, 1, 0, 1, SeatDirect::Up, ObjectType::BlockBox});
    walled.listSeatObject.push_back({3, 0, 2, 1, SeatDirect::Up, ObjectType::BlockBox});
    const SolverResult none = SolveLevel(walled, 10'000);
    EXPECT_FALSE(none.solution);
    // True even without a solution, so callers have to look at the solution before they trust this
    // flag.
    EXPECT_TRUE(none.isShortest);
    EXPECT_FALSE(FindAnySolution(walled, 10'000));

    // The search that goes where fewer wait finds a solution too, though not always a shortest one.
    const std::optional<LevelSolution> any = FindAnySolution(Blocked(), 10'000);
    ASSERT_TRUE(any);
    // The checks above do not end the test when they fail, so old faults are cleared lest they be
    // blamed on this replay.
    faults.clear();
    EXPECT_TRUE(ReplaySolution(Blocked(), *any, faults).isWon);
    EXPECT_THAT(faults, IsEmpty());
}

}
