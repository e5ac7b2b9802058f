/*
 * Turns a level drawn as text into level data, starts the game with it, and plays it with a
 * simulated finger. MakeLevel reads the picture; StartLevel writes the saved records, starts the
 * game and puts the level in place; Play goes on until the board accepts moves. Drag and WaitFor
 * advance the game through the driver frame by frame, so a test controls how much game time
 * passes.
 */
#include "Gameplay/BoardFixture.h"

#include "Engine/Runtime.h"

namespace YmoGames::Tests {

namespace {

// Past the intro levels, so that the game opens on the home screen and a level is started only by the test.
constexpr int32_t TestLevel = 20;

ObjectType ColorOf(char letter)
{
    // A letter's position here is cast to the colour, so the order must match ObjectType: 'R' is
    // at position 5. Lower case finds the same colour, which the queues use for hidden passengers.
    static const std::string Letters = "KGCMYRNHBIOLX";
    const size_t at = Letters.find(static_cast<char>(std::toupper(letter)));
    if (at == std::string::npos)
        throw std::invalid_argument(fmt::format("no colour {}", letter));
    return static_cast<ObjectType>(at);
}

SeatDirect FacingOf(char sign)
{
    // The position is the direction, so the order must match SeatDirect: '^' gives 0 and '>' gives
    // 1.
    static const std::string Signs = "^>v<";
    return static_cast<SeatDirect>(Signs.find(sign));
}

std::vector<std::string> Tokens(const std::string& row)
{
    std::vector<std::string> tokens;
    // Splits on any run of spaces, so the columns of a picture may be padded to line up.
    std::istringstream words(row);
    for (std::string word; words >> word;)
        tokens.push_back(word);
    return tokens;
}

}

LevelCfModel MakeLevel(const LevelPicture& picture)
{
    LevelCfModel level;
    level.timeLimit = picture.timeLimit;
    level.difficultLevel = picture.difficulty;
    level.mapSizeH = static_cast<int32_t>(picture.rows.size());
    // The first row sets the width. Every other row needs at least as many tokens, because they
    // are read by column without a check.
    level.mapSizeW = static_cast<int32_t>(Tokens(picture.rows[0]).size());
    for (int32_t y = 0; y < level.mapSizeH; ++y) {
        const auto tokens = Tokens(picture.rows[static_cast<size_t>(y)]);
        for (int32_t x = 0; x < level.mapSizeW; ++x) {
            const std::string& token = tokens[static_cast<size_t>(x)];
            // Every token makes a cell, also "x", which makes an inactive one, and "-", which
            // marks a cell covered by a longer block and adds no block itself.
            level.listMapPos.push_back({.index = level.CellOf(x, y), .active = token != "x"});
            if (token == "." || token == "x" || token == "-")
                continue;
            // "R>3" is read as colour R, facing right, 3 cells long. "R^" has length 1, and a lone
            // "R" also faces up. The length is a single digit.
            level.listSeatObject.push_back({.index = static_cast<int32_t>(level.listSeatObject.size()),
                                            .posX = x,
                                            .posY = y,
                                            .sizeW = token.size() > 2 ? token[2] - '0' : 1,
                                            .direct = token.size() > 1 ? FacingOf(token[1]) : SeatDirect::Up,
                                            .type = ColorOf(token[0])});
        }
    }
    for (int32_t gate = 0; gate < 4; ++gate) {
        for (const char letter : picture.queues[static_cast<size_t>(gate)]) {
            // Indices run on from gate to gate: with queues "RG" and "B", the B passenger is
            // number 2.
            level.listUserObject.push_back({.index = static_cast<int32_t>(level.listUserObject.size()),
                                            .gate = gate,
                                            .type = ColorOf(letter),
                                            .hide = std::islower(letter) != 0});
        }
    }
    level.listGateRow.assign(picture.gateRows.begin(), picture.gateRows.end());
    level.GenListPosLink();
    return level;
}

void BoardFixture::StartLevel(const LevelPicture& picture)
{
    // The records are written before Start, so that the game finds them when it loads.
    WriteRecord("GameplayDbModel", fmt::format(R"({{"levelSelected":{0},"levelHighest":{0}}})", TestLevel));
    // No ad covers the board.
    WriteRecord("ShopDbModel", R"({"removeAd":true})");
    Start();
    // Whichever entry the test level plays, it plays this one.
    auto& levels = Progress().configModel.listLevel;
    levels.assign(std::max<size_t>(levels.size(), 1), MakeLevel(picture));
    Board().PlayCampaign();
}

void BoardFixture::Play(const LevelPicture& picture)
{
    StartLevel(picture);
    ASSERT_TRUE(WaitFor([] { return Board().GameplayRunning(); }));
    // The first matching run has sent whoever could go at once.
    ASSERT_TRUE(WaitFor([] { return !Board().IsLocked(); }));
}

Vec2 BoardFixture::PixelOf(int32_t cell) const
{
    return Board().mainCamera.WorldToScreenPoint(Cell(cell).GetObject().WorldPosition());
}

void BoardFixture::Drag(const std::vector<int32_t>& cells)
{
    driver->Press(PixelOf(cells.front()));
    for (size_t i = 1; i < cells.size(); ++i) {
        // Two frames on each cell, so that the block follows the finger at a human pace.
        driver->Move(PixelOf(cells[i]));
        driver->Step();
    }
    // The finger rests for ten frames so that the block can catch up with it before it is let go.
    for (int settle = 0; settle < 10; ++settle)
        driver->Step();
    driver->Release();
}

// The condition is tested before each step, so one that already holds costs no game time. The last
// test covers the frame stepped just before the time ran out.
bool BoardFixture::WaitFor(const std::function<bool()>& test, double seconds)
{
    for (double waited = 0; waited < seconds; waited += Drive::Driver::FrameTime) {
        if (test())
            return true;
        driver->Step();
    }
    return test();
}

}
