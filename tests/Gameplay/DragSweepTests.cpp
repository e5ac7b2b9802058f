#include "Engine/Core/Random.h"
#include "Gameplay/Rules/DragSweep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace YmoGames::Tests {

namespace {

// A board drawn row by row: '#' holds a resting block, '.' is free and 'o' is a hole, which does not stop a drag.
struct Board {
    explicit Board(std::vector<std::string> lines)
        : rows(std::move(lines))
    {
    }

    DragGrid Grid() const
    {
        return {.columns = static_cast<int32_t>(rows[0].size()),
                .rows = static_cast<int32_t>(rows.size()),
                .isBlocked = [this](int32_t column, int32_t row) { return rows[row][column] == '#'; }};
    }

    // True when the box lies on the board and overlaps no block by more than a hair.
    bool Fits(const DragBox& box) const
    {
        const DragGrid grid = Grid();
        constexpr float Hair = 1e-3f;
        if (box.corner.x < -Hair || box.corner.y < -Hair || box.corner.x + box.size.x > grid.columns + Hair
            || box.corner.y + box.size.y > grid.rows + Hair)
            return false;
        for (int32_t row = 0; row < grid.rows; ++row) {
            for (int32_t column = 0; column < grid.columns; ++column) {
                const bool overlaps = box.corner.x < column + 1 - Hair && box.corner.x + box.size.x > column + Hair
                                   && box.corner.y < row + 1 - Hair && box.corner.y + box.size.y > row + Hair;
                if (overlaps && grid.isBlocked(column, row))
                    return false;
            }
        }
        return true;
    }

    // Pulls toward the target for that many fixed steps, checking every step.
    DragBox Pull(DragBox box, Vec2 target, int steps = 40, const DragTuning& tuning = {}) const
    {
        for (int i = 0; i < steps; ++i) {
            box = SweepDrag(Grid(), box, target, tuning);
            EXPECT_TRUE(Fits(box)) << "at (" << box.corner.x << ", " << box.corner.y << ") after " << i + 1;
        }
        return box;
    }

    std::vector<std::string> rows;
};

void ExpectAt(const DragBox& box, Vec2 expected)
{
    EXPECT_NEAR(box.corner.x, expected.x, 1e-3f);
    EXPECT_NEAR(box.corner.y, expected.y, 1e-3f);
}

}

TEST(DragSweepTest, FollowsTheTargetUntilAnEdgeOrABlockStopsIt)
{
    const Board board({
        "....",
        ".#..",
        "..o.",
        "....",
    });
    struct Case {
        Vec2 size;
        Vec2 from;
        Vec2 target;
        Vec2 expected;
    };
    const Case cases[] = {
        {{1, 1}, {0, 0}, {0.4f, 0}, {0.4f, 0}}, // free: all the way
        {{1, 1}, {0, 0}, {-3, -3}, {0, 0}},     // the corner of the board
        {{1, 1}, {2, 2}, {2, 2.9f}, {2, 2.9f}}, // over a hole
        {{1, 1}, {1, 3}, {1, -5}, {1, 2}},      // flush under the block
        {{1, 1}, {3, 1}, {-5, 1}, {2, 1}},      // flush beside it
        {{2, 1}, {2, 0}, {9, 0}, {2, 0}},       // a two-seat block at the right edge
        {{2, 1}, {2, 3}, {2, -4}, {2, 0}},      // slides up past the block, which is not in its columns
        {{1, 3}, {0, 1}, {0, 9}, {0, 1}},       // a long block facing sideways, at the bottom edge
        {{1, 3}, {3, 1}, {-4, 1}, {2, 1}},      // stopped by the block in its middle row
    };
    for (const Case& c : cases) {
        const DragBox box = board.Pull({c.size, c.from}, c.target);
        SCOPED_TRACE(testing::Message() << "from (" << c.from.x << ", " << c.from.y << ")");
        ExpectAt(box, c.expected);
    }
}

TEST(DragSweepTest, AFastPointerNeverCarriesTheBlockThroughAnother)
{
    const Board board({
        "..#...",
        "..#...",
        "..#...",
    });
    // One step as long as the board, and then many, toward a point behind the wall.
    const DragTuning unlimited{.longestPull = 50};
    ExpectAt(board.Pull({{1, 1}, {0, 1}}, {5, 1}, 1, unlimited), {1, 1});
    ExpectAt(board.Pull({{1, 1}, {0, 1}}, {5, 1.4f}, 30, unlimited), {1, 1.4f});
    ExpectAt(board.Pull({{2, 1}, {4, 0}}, {-9, 2}, 30, unlimited), {3, 2});
}

TEST(DragSweepTest, NeverSlipsBetweenBlocksThatTouchAtACorner)
{
    const Board board({
        ".#..",
        "#...",
        "....",
    });
    ExpectAt(board.Pull({{1, 1}, {0, 0}}, {1, 1}), {0, 0});
    ExpectAt(board.Pull({{1, 1}, {0, 0}}, {3, 2}), {0, 0});
    // And from the other side it reaches the corner but no further.
    ExpectAt(board.Pull({{1, 1}, {2, 2}}, {0, 0}), {1, 1});
}

TEST(DragSweepTest, SlidesAlongAWallThatStopsOneAxis)
{
    const Board board({
        "......",
        "######",
        "......",
    });
    // Pulled up and to the right, the block runs along the wall under it.
    ExpectAt(board.Pull({{1, 1}, {0, 2}}, {4, 0}), {4, 2});
    // Along a wall with gaps it does not fall into the gaps that it passes.
    const Board gaps({
        "......",
        "#.#.##",
        "......",
    });
    const DragBox box = gaps.Pull({{1, 1}, {0, 0}}, {5, 0.3f}, 20);
    ExpectAt(box, {5, 0});
}

TEST(DragSweepTest, TurnsIntoACorridorOneCellWideWithoutSnagging)
{
    const Board board({
        "......",
        "##.###",
        "##.###",
        "......",
    });
    // A finger a little beside the corridor still takes the block down it.
    struct Case {
        Vec2 from;
        Vec2 target;
        Vec2 expected;
    };
    const Case cases[] = {
        {{1.7f, 0}, {1.7f, 2}, {2, 2}},    {{2.35f, 0}, {2.6f, 2}, {2, 2}},
        {{1.7f, 0}, {1.7f, 3}, {1.7f, 3}}, // through it, and on toward the finger
        {{0, 0}, {2.2f, 2.5f}, {2, 2.5f}}, // along the top, then down the corridor
        {{5, 3}, {2.3f, 1}, {2, 1}},       // and up it from the other side
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from (" << c.from.x << ", " << c.from.y << ")");
        ExpectAt(board.Pull({{1, 1}, c.from}, c.target, 60), c.expected);
    }
    // A two-seat block is too wide for it and stays above.
    ExpectAt(board.Pull({{2, 1}, {1.5f, 0}}, {1.5f, 3}), {1.5f, 0});
    // A sideways long block goes down it.
    const Board tall({
        ".....",
        "##.##",
        "##.##",
        "##.##",
        ".....",
    });
    ExpectAt(tall.Pull({{1, 3}, {1.8f, 0}}, {1.8f, 2}, 60), {2, 2});
}

TEST(DragSweepTest, RandomPullsStayOnTheirSideOfAWall)
{
    // Whatever the pointer does, the board between the wall and the edge holds the block.
    const Board board({
        "..o....#....",
        ".......#.#..",
        "..#....#....",
        "....o..#..#.",
        ".#.....#....",
        ".......#..o.",
    });
    Random random(11);
    const DragTuning tunings[] = {{}, {.longestPull = 40}};
    for (const DragTuning& tuning : tunings) {
        for (const Vec2 size : {Vec2(1, 1), Vec2(2, 1), Vec2(3, 1), Vec2(1, 2), Vec2(1, 3)}) {
            DragBox box{size, {0, 0}};
            for (int i = 0; i < 400; ++i) {
                const Vec2 target(random.Range(-30, 150) / 10.f, random.Range(-30, 90) / 10.f);
                box = SweepDrag(board.Grid(), box, target, tuning);
                ASSERT_TRUE(board.Fits(box)) << "at (" << box.corner.x << ", " << box.corner.y << ")";
                ASSERT_LE(box.corner.x + box.size.x, 7.001f);
            }
        }
    }
}

}
