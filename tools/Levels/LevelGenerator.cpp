/*
 * Turns a level number into a plan, and a plan into a board with blocks, gates and queues.
 * CampaignPlan and ChallengePlan read the band table; GenerateLevel fills a Layout in one of four
 * patterns, thins it, fixes a few blocks, paints the others, sets the gates and calls BuildQueues.
 * The steps of GenerateLevel share one Random, so a draw added or moved changes what comes after
 * it. Until painting, Green stands for a block that has no colour yet, and the steps in between
 * rely on that.
 */
#include "Levels/LevelGenerator.h"

#include "Gameplay/LevelDesign/BoardPlay.h"
#include "Gameplay/Rules/BoardGeometry.h"
#include "Gameplay/Rules/SeatCells.h"
#include "Levels/BeamSolver.h"
#include "Levels/LevelQueues.h"
#include "Levels/LevelRules.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace YmoGames::Mivora::Levels {

namespace {

using enum ObjectType;

// The order in which colours come in. The first seven are told apart by anybody; the last four each look like one
// of them.
constexpr std::array EasyColours{Green, Red, Blue, Yellow, Magenta, Cyan, Black};
constexpr std::array LookAlikeColours{Orange, Indigo, Chartreuse, Brown};

// Where each band of the campaign stands, read between its first and last level.
struct Band {
    int32_t first;
    int32_t width, height, colours, normalMoves;
};
constexpr std::array Bands{
    Band{21, 4, 5, 3, 8},   Band{50, 5, 6, 4, 12},   Band{100, 5, 7, 4, 18},  Band{180, 6, 8, 5, 21},
    Band{300, 7, 9, 6, 24}, Band{450, 7, 10, 7, 27}, Band{600, 7, 10, 8, 29},
};

// Reads the band table at a level number, as a fraction between two rows.
template<typename T>
float Lerp(int32_t number, T Band::* field)
{
    // Rows must rise by `first`, since the search takes the first row not below the number and
    // divides by the gap. Levels up to 21 read the first row and levels past 600 the last. Level
    // 75 lies between 50 and 100, so t is 0.5 and normalMoves gives 12 + 0.5 * 6 = 15.
    for (size_t i = 1; i < Bands.size(); ++i) {
        if (number > Bands[i].first)
            continue;
        const Band& a = Bands[i - 1];
        const Band& b = Bands[i];
        const float t = static_cast<float>(std::max(number, a.first) - a.first) / static_cast<float>(b.first - a.first);
        return static_cast<float>(a.*field) + t * static_cast<float>(b.*field - a.*field);
    }
    return static_cast<float>(Bands.back().*field);
}

// Features come in one at a time and then stay in a share of the levels.
bool Feature(int32_t number, int32_t from, uint64_t salt, float share)
{
    if (number < from)
        return false;
    // The level that brings a feature in and the two after it have it for certain: boxes, from 28,
    // are planned for 28, 29 and 30 and left to chance from 31.
    if (number < from + 3)
        return true;
    // A generator of its own, seeded by number and salt, gives the same answer at each call and
    // takes nothing from the caller's draws. Features that shared a salt would share the draw, so
    // each needs another.
    Random random(static_cast<uint64_t>(number) * 7919u + salt);
    return random.Chance(share);
}

// Members start in the order they are declared, so w and h must stay below plan and above the two
// vectors sized by them. Cells are numbered x + y * w.
struct Layout {
    const LevelPlan& plan;
    Random& random;
    int32_t w = plan.width;
    int32_t h = plan.height;
    std::vector<bool> active = std::vector<bool>(static_cast<size_t>(w * h), true);
    std::vector<bool> taken = std::vector<bool>(static_cast<size_t>(w * h), false);
    std::vector<SeatObjectCfModel> blocks;

    bool Free(int32_t x, int32_t y) const
    {
        return x >= 0 && y >= 0 && x < w && y < h && active[static_cast<size_t>(x + y * w)]
            && !taken[static_cast<size_t>(x + y * w)];
    }

    void Put(int32_t x, int32_t y, int32_t size, SeatDirect direct)
    {
        // Green and index 0 are placeholders, as GenerateLevel paints and numbers the blocks
        // later. Nothing is tested here, so the caller has to know that the cells are free.
        SeatObjectCfModel block{.index = 0, .posX = x, .posY = y, .sizeW = size, .direct = direct, .type = Green};
        for (const int32_t cell : SeatCells(block, x + y * w, w))
            taken[static_cast<size_t>(cell)] = true;
        blocks.push_back(block);
    }

    // Fills a run of free cells with blocks of random widths, along a row or down a column.
    void FillRun(int32_t x, int32_t y, int32_t length, SeatDirect direct)
    {
        const bool down = direct == SeatDirect::Right || direct == SeatDirect::Left;
        const int32_t widest = down ? std::min(plan.widestBlock, 3) : plan.widestBlock;
        for (int32_t at = 0; at < length;) {
            int32_t size = random.Range(1, std::min(widest, length - at) + 1);
            if (size == 1 && length - at >= 2 && random.Chance(0.6f))
                size = 2;
            const int32_t bx = down ? x : x + at;
            const int32_t by = down ? y + at : y;
            bool fits = true;
            for (int32_t k = 0; k < size; ++k)
                fits = fits && Free(down ? bx : bx + k, down ? by + k : by);
            if (fits)
                Put(bx, by, size, direct);
            // A block that does not fit is dropped and the run goes on one cell further, so a hole
            // or a taken cell does not end it.
            at += fits ? size : 1;
        }
    }

    // Closes two cells in one of four patterns, each its own mirror image. It has to run before
    // blocks are laid, because it changes active alone and would leave a block standing on a hole.
    // The middle pattern gives (2, 3) and (2, 2) on 5 by 7, but (2, 3) and (3, 3) on 6 by 7.
    void CutHoles()
    {
        const int32_t middle = h / 2;
        std::vector<std::pair<int32_t, int32_t>> holes;
        switch (random.Range(0, 4)) {
        case 0: holes = {{0, h - 1}, {w - 1, h - 1}}; break;
        case 1:
            holes = w % 2 == 1 ? std::vector<std::pair<int32_t, int32_t>>{{w / 2, middle}, {w / 2, middle - 1}}
                               : std::vector<std::pair<int32_t, int32_t>>{{w / 2 - 1, middle}, {w / 2, middle}};
            break;
        case 2: holes = {{1, middle}, {w - 2, middle}}; break;
        default: holes = {{0, 0}, {w - 1, 0}}; break;
        }
        for (const auto& [x, y] : holes)
            active[static_cast<size_t>(x + y * w)] = false;
    }

    // Rows of seats facing the screen, with an aisle down the middle on odd widths.
    void Rows()
    {
        // A width of 5 has its aisle at column 2, which leaves runs at 0 to 1 and 3 to 4. Even
        // widths and a width of 3 get -1, which no column equals.
        const int32_t aisle = w % 2 == 1 && w >= 5 ? w / 2 : -1;
        const int32_t skip = random.Range(2, 4);
        for (int32_t y = 1; y < h; ++y) {
            if (y % skip == 0 && random.Chance(0.7f))
                continue;
            const SeatDirect direct = plan.allFacings && random.Chance(0.4f) ? SeatDirect::Down : SeatDirect::Up;
            for (int32_t x = 0; x < w;) {
                int32_t end = x;
                while (end < w && end != aisle && active[static_cast<size_t>(end + y * w)])
                    ++end;
                if (end > x)
                    FillRun(x, y, end - x, direct);
                x = end + 1;
            }
        }
    }

    // Columns of seats that look across the board, toward the middle.
    void Columns()
    {
        for (int32_t x = 0; x < w; ++x) {
            if (w >= 5 && x == w / 2)
                continue;
            // Comparing two booleans makes the 80% work both ways: a left column faces right when
            // the chance comes true, and a right column faces left when it does.
            const SeatDirect direct = (x < w / 2) == random.Chance(0.8f) ? SeatDirect::Right : SeatDirect::Left;
            FillRun(x, 1, h - 1, direct);
        }
    }

    // A ring of seats around the edge, looking in, and a row across the middle.
    void Ring()
    {
        FillRun(1, 0, w - 2, SeatDirect::Down);
        FillRun(1, h - 1, w - 2, SeatDirect::Up);
        FillRun(0, 1, h - 2, SeatDirect::Right);
        FillRun(w - 1, 1, h - 2, SeatDirect::Left);
        FillRun(1, h / 2, w - 2, random.Chance(0.5f) ? SeatDirect::Up : SeatDirect::Down);
    }

    // Rows near the screen and columns nearer the player.
    void Mixed()
    {
        for (int32_t y = 1; y < h / 2; ++y)
            FillRun(0, y, w, SeatDirect::Up);
        for (int32_t x = 0; x < w; x += 2)
            FillRun(x, h / 2 + 1, h - h / 2 - 1, x < w / 2 ? SeatDirect::Right : SeatDirect::Left);
    }

    // Finds the block on the mirrored cells, or -1 when there is none. A block of width 2 at
    // column 1 of 7 covers 1 and 2, so its mirror starts at 7 - 1 - 2 = 4. Facing is not compared,
    // and a block in the middle finds itself, which callers have to allow for.
    int32_t MirrorOf(size_t at) const
    {
        const SeatObjectCfModel& block = blocks[at];
        const bool down = block.RunsDownRows();
        const int32_t x = down ? w - 1 - block.posX : w - block.posX - block.sizeW;
        for (size_t other = 0; other < blocks.size(); ++other) {
            const SeatObjectCfModel& b = blocks[other];
            if (b.posX == x && b.posY == block.posY && b.sizeW == block.sizeW && b.RunsDownRows() == down)
                return static_cast<int32_t>(other);
        }
        return -1;
    }

    // Goes from the highest index down, so that erasing one block leaves the indices still to come
    // valid. Duplicates go first because a block may be its own mirror, and cells are freed while
    // the block can still be read.
    void Remove(std::vector<size_t> gone)
    {
        std::ranges::sort(gone, std::greater<>());
        gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
        for (const size_t at : gone) {
            for (const int32_t cell : SeatCells(blocks[at], blocks[at].posX + blocks[at].posY * w, w))
                taken[static_cast<size_t>(cell)] = false;
            blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }

    // Takes blocks away, a block and its mirror image together, until enough of the board is free to move on.
    void Thin()
    {
        const auto activeCells = static_cast<float>(std::ranges::count(active, true));
        const auto covered = [&] { return static_cast<float>(std::ranges::count(taken, true)); };
        // On a 5 by 6 board without holes, a freeShare of 0.36 allows 30 * 0.64 = 19.2, so blocks
        // go until at most 19 cells are covered. The last pair taken can lead further below.
        while (!blocks.empty() && covered() > activeCells * (1 - plan.freeShare)) {
            const auto at = static_cast<size_t>(random.Range(0, static_cast<int32_t>(blocks.size())));
            const int32_t mirror = MirrorOf(at);
            std::vector<size_t> gone{at};
            if (mirror >= 0 && random.Chance(0.8f))
                gone.push_back(static_cast<size_t>(mirror));
            Remove(gone);
        }
    }

    // Turns a few small blocks, and their mirror images, into something else that never moves.
    void MakeFixed(ObjectType type, int32_t count)
    {
        for (int32_t tries = 0; tries < 20 && count > 0; ++tries) {
            const auto at = static_cast<size_t>(random.Range(0, static_cast<int32_t>(blocks.size())));
            if (blocks[at].sizeW > 2 || blocks[at].type != Green)
                continue;
            blocks[at].type = type;
            --count;
            // The block already has its new type here, so one that mirrors itself is no longer
            // Green and is not counted twice. With a count of 1 the mirror stays as it is.
            if (const int32_t mirror = MirrorOf(at);
                mirror >= 0 && count > 0 && blocks[static_cast<size_t>(mirror)].type == Green) {
                blocks[static_cast<size_t>(mirror)].type = type;
                --count;
            }
        }
    }
};

std::vector<ObjectType> Palette(const LevelPlan& plan, Random& random)
{
    std::vector<ObjectType> colours(EasyColours.begin(),
                                    EasyColours.begin()
                                        + std::min<size_t>(static_cast<size_t>(plan.colours), EasyColours.size()));
    if (plan.lookAlikes) {
        // One colour that looks like another in, and the rest as before.
        std::vector<ObjectType> alike(LookAlikeColours.begin(), LookAlikeColours.end());
        // Runs at least once, even when the palette is full: with 5 colours planned, a look-alike
        // takes the place of one of the five; with 8, it joins the seven easy ones. A colour
        // already in the palette is passed over and another drawn.
        for (size_t i = 0; colours.size() < static_cast<size_t>(plan.colours) || i == 0; ++i) {
            const ObjectType extra = random.Pick(alike);
            if (std::ranges::find(colours, extra) != colours.end())
                continue;
            if (colours.size() >= static_cast<size_t>(plan.colours))
                colours.erase(colours.begin() + random.Range(0, static_cast<int32_t>(colours.size())));
            colours.push_back(extra);
        }
    }
    // BuildQueues counts a grey seat as a cyan one, so a plan with grey needs cyan in its palette.
    // Without look-alikes, a palette of three gives up blue, its last.
    if (plan.grey && std::ranges::find(colours, Cyan) == colours.end())
        colours.back() = Cyan;
    return colours;
}

// Picks the gates: one side, or both; never the top row on the left, and never a cell that does not move.
void PlaceGates(const LevelPlan& plan, Random& random, LevelCfModel& level, const std::vector<bool>& fixed)
{
    const int32_t w = level.mapSizeW;
    const auto rowsOf = [&](bool left) {
        std::vector<int32_t> rows;
        for (int32_t y = left ? 1 : 0; y < level.mapSizeH; ++y) {
            const int32_t cell = left ? y * w : y * w + w - 1;
            if (level.listMapPos[static_cast<size_t>(cell)].active && !fixed[static_cast<size_t>(cell)])
                rows.push_back(y);
        }
        return rows;
    };
    const bool left = plan.secondGate || random.Chance(0.5f);
    const bool right = plan.secondGate || !left;
    level.listGateRow = {LevelCfModel::DefaultGateRow, LevelCfModel::DefaultGateRow, LevelCfModel::DefaultGateRow,
                         LevelCfModel::DefaultGateRow};
    // Left rows go to gate 0 or 2, right rows to 1 or 3. A side with no usable row gets no gate,
    // and entries left at DefaultGateRow are read as closed by the queues.
    if (const std::vector<int32_t> rows = rowsOf(true); left && !rows.empty())
        level.listGateRow[random.Chance(0.5f) ? 0 : 2] = random.Pick(rows);
    if (const std::vector<int32_t> rows = rowsOf(false); right && !rows.empty())
        level.listGateRow[random.Chance(0.5f) ? 1 : 3] = random.Pick(rows);
}

}

LevelPlan CampaignPlan(int32_t number)
{
    LevelPlan plan;
    plan.number = number;
    Random random(static_cast<uint64_t>(number) * 104729u + 17u);
    // The shift before rounding lets levels between two bands vary: a height of 6.5 at level 75
    // becomes 6 or 7, while a width of 5 stays 5.
    plan.width = static_cast<int32_t>(std::lround(Lerp(number, &Band::width) + random.Range(-0.4f, 0.4f)));
    plan.height = static_cast<int32_t>(std::lround(Lerp(number, &Band::height) + random.Range(-0.6f, 0.6f)));
    plan.width = std::clamp(plan.width, 4, 7);
    plan.height = std::clamp(plan.height, plan.width, 10);
    plan.colours = static_cast<int32_t>(std::lround(Lerp(number, &Band::colours) + random.Range(-0.5f, 0.5f)));
    const float normal = Lerp(number, &Band::normalMoves);
    // Every fifth level is hard and every tenth hardest, from level 22 on, so that the hand-made first twenty lead in.
    plan.difficulty = number % 10 == 2 ? DifficultLevel::Hardest
                    : number % 5 == 2  ? DifficultLevel::Hard
                                       : DifficultLevel::Normal;
    // Level 102 reads 18.075 moves and asks for 1.75 times that, 32; level 103, right after it,
    // asks for 0.8 times its 18.1, 14. Only the last case draws a number.
    const float scale = plan.difficulty == DifficultLevel::Hardest ? 1.75f
                      : plan.difficulty == DifficultLevel::Hard    ? 1.4f
                      : number % 5 == 3                            ? 0.8f
                                                                   : random.Range(0.9f, 1.1f);
    plan.targetMoves = std::max(3, static_cast<int32_t>(std::lround(normal * scale)));
    plan.widestBlock = number < 26 ? 3 : 4;
    plan.allFacings = Feature(number, 24, 1, 0.55f);
    plan.boxes = Feature(number, 28, 2, 0.35f);
    plan.holes = Feature(number, 33, 3, 0.35f);
    plan.hidden = Feature(number, 38, 4, 0.3f);
    plan.secondGate = Feature(number, 44, 5, 0.45f);
    plan.grey = Feature(number, 22, 6, 0.2f);
    plan.freeShare = plan.difficulty == DifficultLevel::Normal ? 0.36f : 0.27f;
    plan.peoplePerMove = plan.difficulty == DifficultLevel::Normal ? 1.4f : 1.2f;
    plan.lookAlikes = number >= LookAlikesFrom && random.Chance(0.5f);
    return plan;
}

LevelPlan ChallengePlan(int32_t challenge, int32_t subLevel, int32_t opens)
{
    // Borrows the plan of a later campaign level, 600 at most: sub-level 2 of a challenge that
    // opens at 100 reads level 160. What is not set again below, such as size, colours, boxes and
    // peoplePerMove, stays as that plan has it.
    LevelPlan plan = CampaignPlan(std::min(opens + 40 + subLevel * 10, 600));
    plan.number = 1000 + challenge * 10 + subLevel;
    plan.difficulty = subLevel >= 3 ? DifficultLevel::Hardest : DifficultLevel::Hard;
    // With opens at 60 the table gives 18 moves at level 100, so sub-level 1 asks for 18 * 1.23,
    // rounded to 22, and sub-level 3 for 18 * 1.39, rounded to 25.
    plan.targetMoves = static_cast<int32_t>(
        std::lround(Lerp(opens + 40, &Band::normalMoves) * (1.15f + 0.08f * static_cast<float>(subLevel))));
    plan.freeShare = 0.26f;
    plan.secondGate = true;
    plan.lookAlikes = opens >= LookAlikesFrom;
    return plan;
}

LevelCfModel GenerateLevel(const LevelPlan& plan, Random& random)
{
    Layout layout{plan, random};
    if (plan.holes)
        layout.CutHoles();
    switch (random.Range(0, plan.allFacings ? 4 : 1)) {
    case 0: layout.Rows(); break;
    case 1: layout.Columns(); break;
    case 2: layout.Ring(); break;
    default: layout.Mixed(); break;
    }
    // Thinning comes before fixing, so that no fixed block is taken away again.
    layout.Thin();
    if (plan.boxes)
        layout.MakeFixed(BlockBox, random.Range(1, 3));
    if (plan.grey)
        layout.MakeFixed(Gray, random.Range(1, 3));

    LevelCfModel level;
    level.version = 1;
    level.difficultLevel = plan.difficulty;
    level.mapSizeW = plan.width;
    level.mapSizeH = plan.height;
    for (int32_t cell = 0; cell < plan.width * plan.height; ++cell)
        level.listMapPos.push_back({cell, layout.active[static_cast<size_t>(cell)]});
    const std::vector<ObjectType> colours = Palette(plan, random);
    std::vector<size_t> order(layout.blocks.size());
    std::iota(order.begin(), order.end(), size_t{0});
    for (size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[static_cast<size_t>(random.Range(0, static_cast<int32_t>(i)))]);
    size_t painted = 0;
    for (const size_t at : order) {
        SeatObjectCfModel& block = layout.blocks[at];
        if (block.type != Green)
            continue;
        // Each colour is used once before one is drawn at random, so with 4 colours and 9 blocks
        // to paint all four show up.
        block.type = painted < colours.size() ? colours[painted] : random.Pick(colours);
        ++painted;
    }
    for (size_t at = 0; at < layout.blocks.size(); ++at) {
        layout.blocks[at].index = static_cast<int32_t>(at);
        level.listSeatObject.push_back(layout.blocks[at]);
    }
    level.GenListPosLink();
    BoardPlay board(level);
    PlaceGates(plan, random, level, FixedCells(board));
    // The gate rows have changed since the first call, and the path searches in BuildQueues read
    // the links.
    level.GenListPosLink();

    int32_t seats = 0;
    for (const SeatObjectCfModel& seat : level.listSeatObject)
        seats += seat.IsBox() ? 0 : seat.sizeW;
    // A target of 15 at 1.4 people a move asks for 21, but a board with 19 seats gets 19 at most.
    // Grey seats count, boxes do not.
    const auto people =
        std::min(seats, static_cast<int32_t>(std::lround(static_cast<float>(plan.targetMoves) * plan.peoplePerMove)));
    BuildQueues(level, random, people);
    if (plan.hidden)
        for (UserObjectCfModel& user : level.listUserObject)
            user.hide = random.Chance(0.25f);
    // Queues keep the order in which the people came; the list must hold each gate's queue in that order and
    // number everybody by place.
    for (size_t i = 0; i < level.listUserObject.size(); ++i)
        level.listUserObject[i].index = static_cast<int32_t>(i);
    return level;
}

}
