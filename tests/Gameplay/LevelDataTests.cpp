/*
 * Reads levels from their short JSON and checks the model built from it: its fields, the links
 * between cells, the camera sizes, copying, resetting, and the reasons a broken level is refused.
 * ReadLevel parses text and fills a model from it; ChangedLevel lays other members over the small
 * level and goes through ReadLevel again, so a case states just what differs. The tests share
 * constant text but build their own models, so their order does not matter. The camera test on a
 * level in play is the exception: it needs the running game of LevelRunTest.
 */
#include "Gameplay/LevelRunTests.h"
#include "Gameplay/Models/LevelRemoteModel.h"
#include "Gameplay/Rules/LevelCheck.h"
#include "Gameplay/Rules/LevelNumbers.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace YmoGames::Tests {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A 3 x 2 board with a hole in the middle of the top row, one block of two seats and two people.
constexpr std::string_view SmallLevel = R"({"vs":3,"bv":7,"tl":90,"df":1,"mw":3,"mh":2,
    "lm":[{"i":0,"a":1},{"i":1,"a":0},{"i":2,"a":1},{"i":3,"a":1},{"i":4,"a":1},{"i":5,"a":1}],
    "ls":[{"i":0,"x":1,"y":1,"w":2,"d":0,"t":5}],
    "lu":[{"i":0,"g":0,"t":5,"h":0},{"i":1,"g":1,"t":5,"h":1}],
    "lg":[-1,-1,-1,-1]})";

LevelCfModel ReadLevel(std::string_view text)
{
    LevelCfModel level;
    level.FromJson(LevelRemoteModel::Parse(text).value());
    return level;
}

// The small level with some members replaced.
LevelCfModel ChangedLevel(std::string_view change)
{
    Json json = Json::Parse(SmallLevel).value();
    // The caller passes bare members such as "mw":0; the doubled braces in the format put one real
    // pair around them, giving {"mw":0}.
    const Json changes = Json::Parse(fmt::format("{{{}}}", change)).value();
    // Members are swapped whole, not merged: a change to "ls" has to list every block that the
    // level should have.
    for (const auto& [name, value] : changes.MembersOrNone())
        json.Set(name, value);
    return ReadLevel(json.Dump());
}

// One list of target cells for each cell, in cell order, so that a matcher can compare the whole
// board at once.
std::vector<std::vector<int32_t>> LinksOf(const LevelCfModel& level)
{
    std::vector<std::vector<int32_t>> links;
    links.reserve(level.listPosLink.size());
    for (const PosLinkCfModel& cell : level.listPosLink)
        links.push_back(cell.listLink);
    return links;
}

}

TEST(LevelData, ReadsTheShortShapeAndWritesItBackUnchanged)
{
    const LevelCfModel level = ReadLevel(SmallLevel);
    // From here on the short names meet their fields: "vs" is the version, "bv" the required
    // build, "df":1 is Hard, "t":5 is Red, and "h":1 hides a person.
    EXPECT_EQ(level.version, 3);
    EXPECT_EQ(level.buildVersionRequired, 7);
    EXPECT_EQ(level.difficultLevel, DifficultLevel::Hard);
    EXPECT_FALSE(level.listMapPos[1].active);
    EXPECT_EQ(level.listSeatObject[0].type, ObjectType::Red);
    EXPECT_TRUE(level.listUserObject[1].hide);
    EXPECT_THAT(level.listGateRow, ElementsAre(-1, -1, -1, -1));
    // The unchanged level has to be without fault, or the refusals tested further down would prove
    // nothing about the member they change.
    EXPECT_EQ(FindLevelFault(level), std::nullopt);

    // Both sides go through Dump, because the literal holds line breaks and indentation that the
    // written form need not repeat. Gate rows of -1 must come back as -1, not as the rows they
    // stand for.
    EXPECT_EQ(level.ToJson().Dump(), LevelRemoteModel::Parse(SmallLevel)->Dump());
}

TEST(LevelData, FlagsAreSetOnlyByOne)
{
    // A 2 is neither flag value: it leaves the cell inactive and the person visible, just as 0
    // does.
    const LevelCfModel level = ReadLevel(R"({"mw":2,"mh":1,"lm":[{"i":0,"a":2},{"i":1,"a":1}],
        "lu":[{"i":0,"g":0,"t":1,"h":0},{"i":1,"g":0,"t":1,"h":2}]})");
    EXPECT_FALSE(level.listMapPos[0].active);
    EXPECT_TRUE(level.listMapPos[1].active);
    EXPECT_FALSE(level.listUserObject[0].hide);
    EXPECT_FALSE(level.listUserObject[1].hide);
}

TEST(LevelData, LinksLeadOnlyIntoActiveNeighboursInSearchOrder)
{
    // Cells are numbered row by row, three to a row. Cell 0 has no left neighbour, the hole at 1
    // on its right and cell 3 in the next row, so its list is just 3. Cell 5 has 4 on its left and
    // 2 above, in that order.
    const LevelCfModel level = ReadLevel(SmallLevel);
    // Left, right, next row, previous row; the hole at 1 is never a target but keeps links of its own.
    EXPECT_THAT(LinksOf(level), ElementsAre(ElementsAre(3), ElementsAre(0, 2, 4), ElementsAre(5), ElementsAre(4, 0),
                                            ElementsAre(3, 5), ElementsAre(4, 2)));

    // A lone cell still gets an entry of its own, with no links in it; the list of links stays as
    // long as the list of cells.
    const LevelCfModel single = ReadLevel(R"({"mw":1,"mh":1,"lm":[{"i":0,"a":1}]})");
    EXPECT_THAT(LinksOf(single), ElementsAre(IsEmpty()));
}

TEST(LevelData, CameraFollowsTheBoardAndTheScreenBand)
{
    LevelCfModel level;
    level.mapSizeW = 6;
    level.mapSizeH = 8;
    // One cell for each place on the 6 x 8 board, since GenListPosLink works on the cells as well
    // as on the two sizes.
    level.listMapPos.resize(48);

    const struct {
        std::optional<float> screenRatio;
        float camWinSize;
        float camSize;
    } cases[] = {
        {16.0f / 9.0f, 8.25f, 8.25f}, // 6 + 2.25: wide enough to be framed by its width
        {1.7666667f, 8, 7.75f},       // the band bounds are strict, so this falls one band lower
        {std::nullopt, 8.25f, 8.25f}, // no home screen: the first row applies
        {1.0f, 7.25f, 7},             // tall for this screen: framed by its height, 8 - 1
        {2.5f, 10.5f, 10.5f},         // slimmest band, W >= 5 and wide: 6 + 4.5
    };
    for (const auto& [screenRatio, camWinSize, camSize] : cases) {
        // The same model takes all ratios in turn, so each call has to overwrite the sizes left by
        // the one before.
        level.GenListPosLink(screenRatio);
        EXPECT_FLOAT_EQ(level.camWinSize, camWinSize) << screenRatio.value_or(0);
        EXPECT_FLOAT_EQ(level.camSize, camSize) << screenRatio.value_or(0);
    }
}

// GoogleTest wants one fixture class per suite, and LevelData is made of plain TESTs, so the test
// that needs a running level gets a suite of its own.
class LevelCameraTest : public LevelRunTest {};

// A tall window is a band of its own, and the board that the Area booster widens is framed in the same band.
TEST_F(LevelCameraTest, TheLevelInPlayTakesItsCameraSizesFromTheWindowsShape)
{
    // 1200 / 540 is about 2.22. The shape is set before Play, because the sizes are read from the
    // level as soon as it has started.
    settings.options.size = PixelSize{540, 1200};
    Play(Board(4, 3, {{1, 1, ObjectType::Red}}, {{0, ObjectType::Yellow}, {1, ObjectType::Yellow}}));
    EXPECT_FLOAT_EQ(Level().LevelConfig()->camWinSize, 10);
    // Wide for its height and under five columns: the band's least size.
    EXPECT_FLOAT_EQ(Level().LevelConfig()->camSize, 9);

    SetBoosterStock(BoosterIndex::Area, 1);
    Level().UseBooster(BoosterIndex::Area);
    // The booster needs time to widen the board; the new size is read after that.
    Wait(1.2);
    // The board now has 5 columns and is framed by its width: 5 + 4.25 = 9.25, just above the
    // least size of 9 that held before.
    EXPECT_FLOAT_EQ(Level().LevelConfig()->camSize, 5 + 4.25f);
}

TEST(LevelData, CopyResolvesGatesAndSharesNothing)
{
    const LevelCfModel level = ReadLevel(SmallLevel);
    LevelCfModel copy = level.Copy();
    // In the copy each -1 has become a real row: gates 0 and 1 stand in row 0, gates 2 and 3 in
    // row 1. Even gates are on the left edge and odd ones on the right, so gate 3 is at cell 1 * 3
    // + 2 = 5.
    EXPECT_THAT(copy.listGateRow, ElementsAre(0, 0, 1, 1));
    EXPECT_EQ(copy.GateCell(0), 0);
    EXPECT_EQ(copy.GateCell(1), 2);
    EXPECT_EQ(copy.GateCell(2), 3);
    EXPECT_EQ(copy.GateCell(3), 5);
    EXPECT_EQ(copy.listPosLink.size(), 6u);

    // A number, a flag and a whole list are changed in the copy. The source must keep its values,
    // and its gate rows must still be -1, as resolving them is done in the copy alone.
    copy.listSeatObject[0].posX = 0;
    copy.listMapPos[1].active = true;
    copy.listUserObject.clear();
    EXPECT_EQ(level.listSeatObject[0].posX, 1);
    EXPECT_FALSE(level.listMapPos[1].active);
    EXPECT_EQ(level.listUserObject.size(), 2u);
    EXPECT_THAT(level.listGateRow, ElementsAre(-1, -1, -1, -1));

    // A working level that is refilled keeps nothing of the level before.
    LevelCfModel working = ReadLevel(R"({"mw":1,"mh":1,"lm":[{"i":0,"a":1}],"lg":[0,0,0,0],
        "ls":[{"i":0,"x":0,"y":0,"w":1,"d":0,"t":1}]})");
    // The target starts with a smaller board, other gate rows and a block of its own, so anything
    // left behind shows up against a fresh copy.
    level.Copy(working);
    EXPECT_EQ(working.ToJson().Dump(), level.Copy().ToJson().Dump());
    // Links are not part of the JSON, so the comparison above cannot see them.
    EXPECT_EQ(LinksOf(working), LinksOf(level));
}

TEST(LevelData, DefaultEmptiesAllButTheVersions)
{
    LevelCfModel level = ReadLevel(SmallLevel);
    level.Default();
    EXPECT_EQ(level.version, 3);
    EXPECT_EQ(level.buildVersionRequired, 7);
    EXPECT_EQ(level.mapSizeW, 0);
    EXPECT_EQ(level.timeLimit, 0);
    EXPECT_THAT(level.listMapPos, IsEmpty());
    EXPECT_THAT(level.listPosLink, IsEmpty());
    // The gate rows are reset rather than emptied: there are still four, all -1, and a level with
    // any other number of rows is refused.
    EXPECT_THAT(level.listGateRow, ElementsAre(-1, -1, -1, -1));
}

TEST(LevelData, ColoursOutsideThePaletteAreBlack)
{
    EXPECT_EQ(LevelCfModel::GetColor(ObjectType::Cyan), (Color{0, 1, 1, 1}));
    // These lie just below, just above and far beyond the palette. Type 12 is black here although
    // a block may have it; for a person it is refused.
    for (const int32_t type : {-1, 12, 13, 200})
        EXPECT_EQ(LevelCfModel::GetColor(static_cast<ObjectType>(type)), Color::Black()) << type;
}

TEST(LevelData, CampaignNumbersPastTheListReplayItsSecondHalf)
{
    // Without a second argument the list has 600 entries, and levels past it go round entries 300
    // to 599. Level 1234 is 634 past the end, 634 % 300 = 34, so it replays entry 300 + 34 = 334.
    // A negative level gives entry 0.
    const std::pair<int32_t, int32_t> full[] = {{0, 0},     {599, 599},  {600, 300}, {899, 599},
                                                {900, 300}, {1234, 334}, {-4, 0}};
    for (const auto& [level, entry] : full)
        EXPECT_EQ(CampaignListIndex(level), entry) << level;
    const std::pair<int32_t, int32_t> short12[] = {{11, 11}, {12, 6}, {17, 11}, {18, 6}};
    for (const auto& [level, entry] : short12)
        EXPECT_EQ(CampaignListIndex(level, 12), entry) << level;
    // Lists of one entry or none have no second half to go round; both give 0 instead of dividing
    // by zero.
    EXPECT_EQ(CampaignListIndex(5, 1), 0);
    EXPECT_EQ(CampaignListIndex(5, 0), 0);
}

TEST(LevelData, BrokenLevelsAreRefusedWithTheReason)
{
    // Several changes break more than one rule, and the reason names one of them: with "mw":0 the
    // six cells do not fit either, but the size is reported. Facing 1 lays the seats down a
    // column, so three seats from (2, 0) need three rows where the board has two, and two seats
    // from (0, 0) cover cells 0 and 3.
    const struct {
        std::string_view change;
        std::string_view reason;
    } cases[] = {
        {R"("mw":0)", "the board is 0 x 2; each side must be 1 to 32"},
        {R"("lm":[{"i":0,"a":1}])", "1 cells for a board of 6"},
        {R"("lm":[{"i":1,"a":1},{"i":0,"a":1},{"i":2,"a":1},{"i":3,"a":1},{"i":4,"a":1},{"i":5,"a":1}])",
         "cell 0 has the index 1"},
        {R"("tl":0)", "the time limit is 0 seconds"},
        {R"("lg":[-1,-1,-1])", "3 gate rows instead of 4"},
        {R"("lg":[-1,2,-1,-1])", "gate 1 stands in row 2, beyond the board"},
        {R"("ls":[{"i":0,"x":2,"y":1,"w":2,"d":0,"t":5}])", "block 0 at (2, 1) leaves the board"},
        {R"("ls":[{"i":0,"x":2,"y":0,"w":3,"d":1,"t":5}])", "block 0 at (2, 0) leaves the board"},
        {R"("ls":[{"i":0,"x":0,"y":0,"w":5,"d":0,"t":5}])", "block 0 is 5 seats wide"},
        {R"("ls":[{"i":0,"x":0,"y":0,"w":1,"d":4,"t":5}])", "block 0 faces 4"},
        {R"("ls":[{"i":0,"x":0,"y":0,"w":1,"d":0,"t":13}])", "block 0 has no colour 13"},
        {R"("ls":[{"i":1,"x":0,"y":0,"w":1,"d":0,"t":5}])", "block 0 has the index 1"},
        {R"("ls":[{"i":0,"x":0,"y":0,"w":2,"d":1,"t":5},{"i":1,"x":0,"y":1,"w":3,"d":0,"t":12}])",
         "blocks 0 and 1 both cover cell 3"},
        {R"("lu":[{"i":0,"g":4,"t":5,"h":0}])", "person 0 waits at gate 4"},
        {R"("lu":[{"i":0,"g":0,"t":12,"h":0}])", "person 0 has no colour 12"},
        {R"("lu":[{"i":0,"g":0,"t":5,"h":0},{"i":0,"g":1,"t":5,"h":0}])", "person 1 has the index 0"},
    };
    for (const auto& [change, reason] : cases) {
        // A level that is wrongly accepted gives nullopt, which equals no reason, so it fails here
        // too.
        EXPECT_EQ(FindLevelFault(ChangedLevel(change)), reason) << change;
    }

    // Gates that share a side, or a left gate in row 0 beside another, are no fault.
    EXPECT_EQ(FindLevelFault(ChangedLevel(R"("lg":[0,0,0,0])")), std::nullopt);
}

}
