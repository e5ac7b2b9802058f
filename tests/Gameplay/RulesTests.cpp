/*
 * Checks the rules for finding a seat and for dropping a block directly on small boards, without
 * starting the game. Board turns drawn rows and added blocks into the level, first cells and slots
 * that the rules take as input. The path search is tested twice: on thousands of random boards
 * against a plain reference search that must return the very same path, and on a table of drawn
 * boards with their expected paths. The drop rule is tested with block centres given in board
 * units.
 */
#include "Engine/Core/Random.h"
#include "Gameplay/Rules/BoardGeometry.h"
#include "Gameplay/Rules/DropCell.h"
#include "Gameplay/Rules/PathSearch.h"
#include "Gameplay/Rules/SeatCells.h"

#include <gmock/gmock.h>

#include <memory>
#include <random>

namespace YmoGames::Tests {

namespace {

using enum SeatDirect;
using enum ObjectType;

// A board drawn in rows: '.' a cell, '#' a hole. Blocks are added with their slots free.
struct Board {
    LevelCfModel level;
    // Runs parallel to slots and to the level's list of blocks: entry k of each belongs to the
    // same block, so a block must be added to all three together.
    std::vector<int32_t> firstCells;
    std::vector<std::vector<int32_t>> slots;

    // Needs at least one row, and rows of equal length, since the width is taken from the first.
    // Cells are numbered row by row from 0: on a board 4 wide, (2, 1) is cell 6. The links are
    // built last because they depend on the size and on the holes.
    explicit Board(std::initializer_list<std::string_view> rows)
    {
        level.mapSizeH = static_cast<int32_t>(rows.size());
        level.mapSizeW = static_cast<int32_t>(rows.begin()->size());
        for (const std::string_view row : rows)
            for (const char cell : row)
                level.listMapPos.push_back({static_cast<int32_t>(level.listMapPos.size()), cell != '#'});
        level.GenListPosLink();
    }

    // Adds a block whose first seat stands at (x, y). It returns the board itself, so that calls
    // can be chained, and the order of the calls gives the block numbers that Reserve and the drop
    // test use.
    Board& Seat(int32_t x, int32_t y, int32_t width, SeatDirect direct, ObjectType type)
    {
        level.listSeatObject.push_back({static_cast<int32_t>(level.listSeatObject.size()), x, y, width, direct, type});
        firstCells.push_back(level.CellOf(x, y));
        slots.emplace_back(static_cast<size_t>(width), FreeSlot);
        return *this;
    }

    Board& Reserve(size_t seat, size_t slot)
    {
        slots[seat][slot] = ReservedSlot;
        return *this;
    }

    // Searches from the gate's cell, entered in the gate's direction. The path runs from that cell
    // to the seat with both included, and is empty when there is no seat to reach. On a board 3
    // wide, gate 1 starts at cell 2.
    std::vector<int32_t> Search(int32_t gate, ObjectType person) const
    {
        const LevelCfModel copy = level.Copy();
        const SearchStart start{copy.GateCell(gate), GateEntryDirect(gate)};
        return FindPathUserToSeat(level.mapSizeW, level.listPosLink, SearchCellsOf(level, firstCells, slots),
                                  std::span(&start, 1), person);
    }
};

// The search as first written: every way to a cell is queued, and a cell is marked only when it is expanded.
struct ReferenceLink {
    int32_t index;
    // Several ways may share one predecessor, and it must outlive its own frontier because the
    // path is read back through it; hence shared ownership.
    std::shared_ptr<ReferenceLink> prevLink;
    // Direction of the step that led into this cell, or the entry direction for a start. It
    // decides whether a seat is approached from behind.
    SeatDirect prevDirect;
};

// Searches breadth first, one step further with each frontier, so the first seat that may be taken
// lies at the end of a shortest way. Between equal ways the order of the starts and then of the
// links decides. The frontier is taken by value, since the search uses it up.
std::vector<int32_t> ReferenceSearch(int32_t width, const std::vector<PosLinkCfModel>& links,
                                     const std::vector<SearchCell>& cells,
                                     std::vector<std::shared_ptr<ReferenceLink>> frontier, ObjectType person)
{
    std::vector<bool> posChecked(cells.size(), false);
    while (!frontier.empty()) {
        std::vector<std::shared_ptr<ReferenceLink>> next;
        for (const auto& link : frontier) {
            const SearchCell& cell = cells[static_cast<size_t>(link->index)];
            // A covered cell is never walked through: it either ends the search or drops this way.
            // A refused cell is not marked as checked, so a later way may still enter it from
            // another side.
            if (cell.covered) {
                if (!MayTakeSeat(cell, link->prevDirect, person))
                    continue;
                std::vector<int32_t> path;
                for (const ReferenceLink* at = link.get(); at; at = at->prevLink.get())
                    path.insert(path.begin(), at->index);
                return path;
            }
            posChecked[static_cast<size_t>(link->index)] = true;
            for (const int32_t n : links[static_cast<size_t>(link->index)].listLink)
                if (!posChecked[static_cast<size_t>(n)])
                    next.push_back(std::make_shared<ReferenceLink>(n, link, StepDirect(link->index, n, width)));
        }
        frontier = std::move(next);
    }
    return {};
}

}

TEST(PathSearch, FindsWhatTheSearchOverEveryWayFinds)
{
    // The fixed seed draws the same boards on each run, so the round number in a failure message
    // is enough to find the board again.
    Random random(7);
    int32_t found = 0;
    int32_t longWays = 0;
    int32_t searches = 0;
    for (int32_t round = 0; round < 4000; ++round) {
        LevelCfModel level;
        // The upper bound is left out, so each side is 1 to 7 cells long.
        level.mapSizeW = random.Range(1, 8);
        level.mapSizeH = random.Range(1, 8);
        for (int32_t cell = 0; cell < level.CellCount(); ++cell)
            level.listMapPos.push_back({cell, random.Range(0, 100) >= 15});
        level.GenListPosLink();

        // Blocks may overlap here: the view keeps the first, as the board's look-up does.
        std::vector<int32_t> firstCells;
        std::vector<std::vector<int32_t>> slots;
        const int32_t seatCount = random.Range(0, level.CellCount() / 2 + 1);
        for (int32_t number = 0; number < seatCount; ++number) {
            SeatObjectCfModel seat{.index = number,
                                   .posX = 0,
                                   .posY = 0,
                                   .sizeW = random.Range(1, 5),
                                   .direct = static_cast<SeatDirect>(random.Range(0, 4)),
                                   .type = static_cast<ObjectType>(random.Range(0, 4))};
            seat.posX = random.Range(0, level.mapSizeW);
            seat.posY = random.Range(0, level.mapSizeH);
            if (!FitsOnBoard(seat, seat.posX, seat.posY, level.mapSizeW, level.mapSizeH))
                continue;
            // Blocks that do not fit are skipped, so the index is set anew to the place in the
            // list: if number 0 is dropped, number 1 becomes block 0.
            seat.index = static_cast<int32_t>(level.listSeatObject.size());
            level.listSeatObject.push_back(seat);
            firstCells.push_back(level.CellOf(seat.posX, seat.posY));
            auto& seatSlots = slots.emplace_back();
            for (int32_t k = 0; k < seat.sizeW; ++k)
                seatSlots.push_back(random.Range(0, 4) == 0 ? ReservedSlot : FreeSlot);
        }
        const std::vector<SearchCell> cells = SearchCellsOf(level, firstCells, slots);

        // Mostly one gate cell; sometimes a second start, which the reference takes as it comes.
        std::vector<SearchStart> starts;
        for (int32_t count = random.Range(0, 5) == 0 ? 2 : 1; count > 0; --count)
            starts.push_back({random.Range(0, level.CellCount()), static_cast<SeatDirect>(random.Range(0, 4))});
        // Built in the order of the starts, because that order settles ties. Each reference search
        // gets its own copy, so one frontier serves all three persons.
        std::vector<std::shared_ptr<ReferenceLink>> frontier;
        frontier.reserve(starts.size());
        for (const SearchStart& start : starts)
            frontier.push_back(std::make_shared<ReferenceLink>(start.cell, nullptr, start.direct));

        for (const ObjectType person : {Green, Cyan, Magenta}) {
            const std::vector<int32_t> expected =
                ReferenceSearch(level.mapSizeW, level.listPosLink, cells, frontier, person);
            // Whole paths are compared, not just their lengths, so both searches must also settle
            // ties alike.
            ASSERT_EQ(FindPathUserToSeat(level.mapSizeW, level.listPosLink, cells, starts, person), expected)
                << "round " << round << ", board " << level.mapSizeW << " x " << level.mapSizeH;
            ++searches;
            found += expected.empty() ? 0 : 1;
            // Six cells with start and seat included, which is five steps.
            longWays += expected.size() >= 6 ? 1 : 0;
        }
    }
    // The boards must be worth comparing on: many searches end on a seat, many of them far away, and many find none.
    EXPECT_GT(found, searches / 10);
    // With 4000 rounds of three persons there are 12000 searches: more than 1200 but fewer than
    // 10800 must find a seat, and more than 240 of the paths must be long.
    EXPECT_GT(longWays, searches / 50);
    EXPECT_LT(found, searches * 9 / 10);
}

TEST(PathSearch, SeatsAreTakenByColourFromAnySideButBehind)
{
    // A seat is refused when the last step goes the way the seat faces. In the row with the long
    // block, cells 1 to 3 face up and the gate enters at cell 4. The way 4, 5, 1 would end with a
    // step up, from behind, so the equally long 4, 0, 1 is taken, which ends with a step to the
    // right.
    const struct Case {
        std::string_view what;
        Board board;
        int32_t gate;
        ObjectType person;
        std::vector<int32_t> path;
    } cases[] = {
        // On a board one cell wide the rows are one cell apart, and stepping down is still stepping down.
        {"a seat facing down is not entered from above", Board({".", ".", "."}).Seat(0, 2, 1, Down, Red), 0, Red, {}},
        {"a seat facing up is", Board({".", ".", "."}).Seat(0, 2, 1, Up, Red), 0, Red, {0, 1, 2}},
        {"refused from behind, taken from below",
         Board({"...", "...", "..."}).Seat(1, 0, 1, Right, Red),
         0,
         Red,
         {0, 3, 4, 1}},
        {"blocks of any colour are walked round",
         Board({"...", "...", "..."}).Seat(1, 0, 1, Up, Blue).Seat(2, 0, 1, Down, Red),
         0,
         Red,
         {0, 3, 4, 5, 2}},
        {"holes are walked round", Board({"...", "..#", "..."}).Seat(2, 2, 1, Up, Red), 1, Red, {2, 1, 4, 7, 8}},
        {"a box is no seat", Board({".."}).Seat(1, 0, 1, Up, BlockBox), 0, Red, {}},
        {"cyan takes a nearer grey seat",
         Board({"...."}).Seat(1, 0, 1, Up, Gray).Seat(3, 0, 1, Up, Cyan),
         0,
         Cyan,
         {0, 1}},
        {"nobody else does",
         Board({"....", "...."}).Seat(1, 0, 1, Up, Gray).Seat(3, 1, 1, Up, Red),
         0,
         Red,
         {0, 4, 5, 6, 7}},
        {"nor when it is the only seat", Board({"...."}).Seat(1, 0, 1, Up, Gray), 0, Green, {}},
        {"the gate cell may be the seat", Board({"..."}).Seat(0, 0, 1, Down, Red), 0, Red, {0}},
        {"but not from behind", Board({"..."}).Seat(0, 0, 1, Right, Red), 0, Red, {}},
        {"a right gate enters to the left", Board({"..."}).Seat(0, 0, 1, Down, Red), 1, Red, {2, 1, 0}},
        {"between equal ways the link order decides",
         Board({"...", "...", "..."}).Seat(0, 2, 1, Up, Red).Seat(2, 0, 1, Up, Red),
         0,
         Red,
         {0, 1, 2}},
        {"any seat of a long block", Board({"....", "...."}).Seat(1, 0, 3, Up, Red), 2, Red, {4, 0, 1}},
        {"a reserved seat is never chosen", Board({"...", "..."}).Seat(1, 0, 1, Up, Red).Reserve(0, 0), 0, Red, {}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(test.board.Search(test.gate, test.person), test.path) << test.what;
}

TEST(DropCell, TheNearestPlaceWhereTheWholeBlockFits)
{
    // Drops one block with its centre at the given point and returns the cell for its first seat.
    // Only the other blocks count as covered, so the block may come down on cells it holds itself.
    // The last argument is the cell where it stood, which is the answer when no place is found.
    const auto drop = [](const Board& board, int32_t seat, Vec2 centre) {
        const SeatObjectCfModel& block = board.level.listSeatObject[static_cast<size_t>(seat)];
        std::vector<bool> covered(static_cast<size_t>(board.level.CellCount()), false);
        for (size_t other = 0; other < board.firstCells.size(); ++other)
            if (static_cast<int32_t>(other) != seat)
                for (const int32_t cell :
                     SeatCells(board.level.listSeatObject[other], board.firstCells[other], board.level.mapSizeW))
                    covered[static_cast<size_t>(cell)] = true;
        return FindDropCell(board.level, block, FirstSeatPoint(block, centre), covered,
                            board.firstCells[static_cast<size_t>(seat)]);
    };
    // Cell (x, y) of a 4 x 3 board stands at (x - 1.5, 1 - y).
    const Board single = Board({"....", "....", "...."}).Seat(0, 0, 1, Up, Red).Seat(1, 1, 1, Up, Blue);
    EXPECT_EQ(drop(single, 0, {1, 0}), 6) << "exactly between (2, 1) and (3, 1): the earlier cell";
    // The point lies over cell 5, which the blue block covers. Cell 4 is about 0.71 away and cell
    // 1 about 0.95, so cell 4 wins.
    EXPECT_EQ(drop(single, 0, {-0.8f, 0.1f}), 4) << "over another block: the nearest free cell";

    const Board pair = Board({"....", "....", "...#"}).Seat(0, 0, 2, Up, Red).Seat(0, 1, 2, Right, Blue);
    // The first seat of a block two wide stands half a cell left of its centre, here at x = 1,
    // halfway between columns 2 and 3. From column 3 the second seat would leave the board.
    EXPECT_EQ(drop(pair, 0, {1.5f, 0}), 6) << "its first seat cannot stand in the last column";
    EXPECT_EQ(drop(pair, 0, {1, -1}), 10) << "its second seat may hang over a hole";
    EXPECT_EQ(drop(pair, 1, {1.5f, -0.5f}), 7) << "one running down the rows: its centre is between (3, 1) and (3, 2)";

    // Only a block that stands with its first seat on a hole can find no place at all.
    const Board nowhere = Board({"#."}).Seat(0, 0, 2, Up, Red);
    EXPECT_EQ(drop(nowhere, 0, {0, 0}), 0) << "nowhere to go: back to where it was";
}

}
