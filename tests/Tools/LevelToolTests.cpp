/*
 * Tests the level rule checker, the win search and the level generator on a hand-made 3 x 3 board,
 * on the shipped levels and on a forged one. CornerLevel builds a new board that a test may
 * change, and Faults turns a board and its solution into facts and then into a list of fault
 * texts. Cells are numbered row by row, so column x of row y is cell y * 3 + x on the small board.
 */
#include "Gameplay/Models/LevelRemoteModel.h"
#include "Levels/BeamSolver.h"
#include "Levels/LevelForge.h"
#include "Levels/LevelReport.h"
#include "Levels/LevelRules.h"

#include <gmock/gmock.h>

namespace YmoGames::Tests {

namespace {

using namespace Mivora::Levels;
using testing::HasSubstr;
using testing::IsEmpty;

const std::filesystem::path SourceRoot = MIVORA_SOURCE_DIR;

// A 3 x 3 board with its gate on the right of the top row. The red seat on the gate cell looks away from the queue,
// so nobody gets past it until it moves; the blue seat waits in the far corner.
constexpr std::string_view Corner = R"({"vs":1,"bv":0,"tl":30,"df":0,"mw":3,"mh":3,
    "lm":[{"i":0,"a":1},{"i":1,"a":1},{"i":2,"a":1},{"i":3,"a":1},{"i":4,"a":1},{"i":5,"a":1},
          {"i":6,"a":1},{"i":7,"a":1},{"i":8,"a":1}],
    "ls":[{"i":0,"x":2,"y":0,"w":1,"d":3,"t":5},{"i":1,"x":0,"y":2,"w":1,"d":0,"t":8}],
    "lu":[{"i":0,"g":1,"t":5,"h":0},{"i":1,"g":1,"t":8,"h":0}],
    "lg":[-1,-1,-1,-1]})";

LevelCfModel CornerLevel()
{
    LevelCfModel level = LevelRemoteModel::Parse(Corner)->ToModel();
    level.GenListPosLink();
    return level;
}

LevelSolution Moves(std::vector<SolutionMove> moves)
{
    return LevelSolution{std::move(moves)};
}

// The number matters because some rules depend on it: a 37 s clock is a fault at the default of
// 50, while a 90 s clock passes at 10.
std::vector<std::string> Faults(const LevelCfModel& level, const LevelSolution& solution, int32_t number = 50)
{
    LevelFacts facts = GatherFacts("corner", level, solution);
    facts.number = number;
    return CheckLevel(facts);
}

}

TEST(LevelTool, TheShippedLevelsKeepEveryRule)
{
    const LevelSet set = LoadLevelSet(SourceRoot / "assets/levels", SourceRoot / "tests/solutions");
    // An empty campaign would pass the rule check without testing a level.
    ASSERT_FALSE(set.campaign.empty());
    EXPECT_THAT(CheckRules(set, GeneratedFrom), IsEmpty());
}

TEST(LevelTool, EachRuleOfALevelNamesWhatItFinds)
{
    // Seat 0 starts at column 2 of row 0, which is cell 2, and goes to cell 1, which frees the
    // gate cell. The board shows no fault with this move, so a fault found below comes from the
    // case's own change.
    const LevelSolution oneMove = Moves({{0, {2, 1}}});
    ASSERT_THAT(Faults(CornerLevel(), oneMove), IsEmpty());

    struct Case {
        std::string_view what;
        void (*change)(LevelCfModel&);
        LevelSolution solution;
        // Empty means that no fault may be found. Otherwise one text must contain this, and
        // further faults are allowed.
        std::string_view fault;
        int32_t number = 50;
    };
    // The clock cases stand one second outside the accepted range, at 22 and 37. Moving seat 1
    // from cell 6 to 3 adds nothing to a win, and on its own it leaves the red seat blocking the
    // gate.
    const Case cases[] = {
        {"a move that can go", [](LevelCfModel&) {}, Moves({{1, {6, 3}}, {0, {2, 1}}}),
         "move 1 of the solution can be left out"},
        {"no solution", [](LevelCfModel&) {}, Moves({{1, {6, 3}}}), "does not win"},
        {"a clock too short", [](LevelCfModel& l) { l.timeLimit = 22; }, oneMove, "outside 23 to 36 s"},
        {"a clock too long", [](LevelCfModel& l) { l.timeLimit = 37; }, oneMove, "outside 23 to 36 s"},
        {"a long clock early on", [](LevelCfModel& l) { l.timeLimit = 90; }, oneMove, "", 10},
        {"two gates on the right", [](LevelCfModel& l) { l.listUserObject[1].gate = 3; }, oneMove,
         "two gates with people on the right"},
        {"a left gate in the top row", [](LevelCfModel& l) { l.listUserObject[1].gate = 0; }, oneMove,
         "gate 0 stands in the top row"},
        {"look-alikes early",
         [](LevelCfModel& l) {
             // Seat and guest change colour together, so the one-move solution still wins and only
             // the likeness of the two colours is left to find.
             l.listSeatObject[1].type = l.listUserObject[1].type = ObjectType::Indigo;
             l.listSeatObject[0].type = l.listUserObject[0].type = ObjectType::Blue;
         },
         oneMove, "look alike"},
        {"look-alikes late",
         [](LevelCfModel& l) {
             l.listSeatObject[1].type = l.listUserObject[1].type = ObjectType::Indigo;
             l.listSeatObject[0].type = l.listUserObject[0].type = ObjectType::Blue;
         },
         oneMove, "", 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelCfModel level = CornerLevel();
        c.change(level);
        const std::vector<std::string> faults = Faults(level, c.solution, c.number);
        if (c.fault.empty())
            EXPECT_THAT(faults, IsEmpty());
        else
            EXPECT_THAT(faults, testing::Contains(HasSubstr(std::string(c.fault))));
    }
}

TEST(LevelTool, ALevelIsKnownAgainMirroredOrRecolouredButNotMoved)
{
    const LevelCfModel level = CornerLevel();
    // On three columns a mirrored x is 2 - x: the red seat goes from 2 to 0 and the blue one from
    // 0 to 2. The red seat's direction and the gate side have to turn as well.
    LevelCfModel mirrored = level;
    mirrored.listSeatObject[0].posX = 0;
    mirrored.listSeatObject[0].direct = SeatDirect::Right;
    mirrored.listSeatObject[1].posX = 2;
    for (UserObjectCfModel& user : mirrored.listUserObject)
        user.gate = 0;
    LevelCfModel recoloured = level;
    recoloured.listSeatObject[0].type = recoloured.listUserObject[0].type = ObjectType::Yellow;
    LevelCfModel moved = level;
    moved.listSeatObject[1].posX = 1;

    EXPECT_EQ(ShapeKey(mirrored), ShapeKey(level));
    EXPECT_EQ(ShapeKey(recoloured), ShapeKey(level));
    EXPECT_NE(ShapeKey(moved), ShapeKey(level));
}

TEST(LevelTool, TheSearchWinsWithoutPaddingAndTheCheckerAgrees)
{
    const LevelCfModel level = CornerLevel();
    BoardPlay board(level);
    board.SendPeople();
    const std::optional<std::vector<Drop>> drops = SearchWin(board, {});
    ASSERT_TRUE(drops);
    EXPECT_EQ(drops->size(), 1u);
    // A drop names a block and its target cell. The blue seat's drop on cell 3 is padding, so one
    // of the two drops is left.
    EXPECT_EQ(RemovePadding(level, {{1, 3}, {0, 1}}).size(), 1u);
    EXPECT_TRUE(IsFair(level, 5));

    // A second blue person has no seat to go to, whatever is dragged.
    LevelCfModel crowded = level;
    crowded.listUserObject.push_back({.index = 2, .gate = 1, .type = ObjectType::Blue, .hide = true});
    EXPECT_FALSE(IsFair(crowded, 5));
}

TEST(LevelTool, AForgedLevelComesAgainFromItsSeedAndKeepsTheRules)
{
    const LevelPlan plan = CampaignPlan(75);
    const std::optional<Forged> first = ForgeLevel(plan, 9);
    const std::optional<Forged> again = ForgeLevel(plan, 9);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(LevelFileText(first->level), LevelFileText(again->level));
    EXPECT_EQ(first->solution.Dump(), again->solution.Dump());

    LevelFacts facts = GatherFacts("forged", first->level, first->solution);
    // GatherFacts is not given the number, so it has to be set before the rules that depend on it
    // are checked.
    facts.number = plan.number;
    EXPECT_THAT(CheckLevel(facts), IsEmpty());
    EXPECT_EQ(first->level.mapSizeW, plan.width);
    EXPECT_TRUE(IsFair(first->level, 1));
}

}
