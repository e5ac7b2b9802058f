/*
 * Builds small levels from plain lists of seats and guests, starts them as campaign levels and
 * moves their blocks with presses and drags at window points. Board makes the config, and Play
 * puts it into the live level list and waits until the level takes moves. The tap and drag helpers
 * need that state, because they look up cells and seats on the running level. Waits for the game
 * poll in short steps up to a fixed limit, so a level that never gets ready cannot hang a test.
 */
#include "Gameplay/LevelRunTests.h"

#include "Engine/Runtime.h"
#include "GameUI/HomeUI/GameUIHomeCtrl.h"

namespace YmoGames::Tests {

namespace {

// The board is built a frame a step, then shown, then the level starts and hands out its extras.
constexpr double LongestWait = 8;
// At this step a wait of 8 seconds gives up after about 160 polls.
constexpr double StepTime = 0.05;

}

LevelCfModel LevelRunTest::Board(int32_t width, int32_t height, const std::vector<Seat>& seats,
                                 const std::vector<Guest>& guests, int32_t timeLimit)
{
    LevelCfModel level;
    level.timeLimit = timeLimit;
    level.mapSizeW = width;
    level.mapSizeH = height;
    for (int32_t cell = 0; cell < width * height; ++cell)
        level.listMapPos.push_back({.index = cell, .active = true});
    // A seat's index is the list's size before it is added, so indices run from 0 in the order the
    // test lists the seats, which is also how SeatAt is addressed. Guests are numbered the same
    // way.
    for (const Seat& seat : seats) {
        level.listSeatObject.push_back({.index = static_cast<int32_t>(level.listSeatObject.size()),
                                        .posX = seat.x,
                                        .posY = seat.y,
                                        .sizeW = seat.width,
                                        .direct = seat.direct,
                                        .type = seat.type});
    }
    for (const Guest& guest : guests) {
        level.listUserObject.push_back({.index = static_cast<int32_t>(level.listUserObject.size()),
                                        .gate = guest.gate,
                                        .type = guest.type,
                                        .hide = guest.hide});
    }
    // Comes last, when the cells, seats and guests are all in their lists.
    level.GenListPosLink();
    return level;
}

void LevelRunTest::Play(const LevelCfModel& level, int32_t levelNumber)
{
    // A second Play in the same test goes on in the running game. A test that changes the start
    // options has to call StartAtHome itself first.
    if (!driver)
        StartAtHome();
    // Past the splash screen, which sets the level screen up.
    Wait(1.5);
    auto& levels = Progress().configModel.listLevel;
    // A list that is too short grows just far enough, with copies of this board in the gap: 5
    // entries and level 20 give 21 entries, of which 5 to 20 are this board.
    if (std::cmp_less_equal(levels.size(), levelNumber))
        levels.resize(static_cast<size_t>(levelNumber) + 1, level);
    levels[static_cast<size_t>(levelNumber)] = level;
    Progress().dataModel.levelSelected = levelNumber;
    Progress().dataModel.levelHighest = std::max(Progress().dataModel.levelHighest, levelNumber);
    // The level is started on the controller and not through the screen, so the screens are
    // switched by hand first.
    Screen().SetActive(true);
    GameUIHomeCtrl::Instance()->SetActive(false);
    Level().PlayCampaign();
    for (double waited = 0; !Level().GameplayRunning() && waited < LongestWait; waited += StepTime)
        Wait(StepTime);
    // A running level may not take moves yet. This wait also ends if the level stops running
    // meanwhile.
    for (double waited = 0; Level().GameplayRunning() && !Level().IsReadyForMove() && waited < LongestWait;
         waited += StepTime)
        Wait(StepTime);
}

Vec2 LevelRunTest::ScreenPoint(Vec3 world)
{
    return Level().mainCamera.WorldToScreenPoint(world);
}

Vec2 LevelRunTest::CellPoint(int32_t cell)
{
    return ScreenPoint(Level().listMapPos[static_cast<size_t>(cell)]->GetObject().WorldPosition());
}

void LevelRunTest::TapCell(int32_t cell)
{
    driver->Press(CellPoint(cell));
    driver->Release();
}

void LevelRunTest::LiftTo(size_t seat, int32_t cell)
{
    const SeatObjectCtrl& block = SeatAt(seat);
    driver->Press(CellPoint(block.dataModel.pos));
    const Vec2 from = CellPoint(block.dataModel.pos);
    const Vec2 to = CellPoint(cell);
    // The finger travels in 20 equal steps, so the game sees a drag and not a jump: step 10 is
    // halfway and step 20 is exactly on the target.
    for (int step = 1; step <= 20; ++step)
        driver->Move(glm::mix(from, to, static_cast<float>(step) / 20));
    Wait(0.3);
}

void LevelRunTest::MoveTo(size_t seat, int32_t cell)
{
    LiftTo(seat, cell);
    Drop();
    Wait(0.1);
}

void LevelRunTest::CloseAd()
{
    for (double waited = 0; waited < LongestWait; waited += StepTime) {
        if (IsShown("btnCloseAd")) {
            driver->Tap("btnCloseAd");
            Wait(0.5);
            return;
        }
        Wait(StepTime);
    }
    // FAIL leaves only this function; the calling test goes on to its next line.
    FAIL() << "no ad to close";
}

void LevelRunTest::SetBoosterStock(BoosterIndex index, int32_t stock)
{
    // The wallet is passed the difference: with 5 in stock and 2 wanted, that is -3. The level
    // keeps its own count, which has to be set as well, since a tap is ignored while the two
    // differ.
    Wallet().SetNumbBooster(index, stock - Wallet().GetNumbBooster(index));
    Level().SetNumbBoosterTemp(index, stock);
}

void LevelRunTest::SetBoosterPreStock(BoosterPreIndex index, int32_t stock)
{
    Wallet().SetNumbBoosterPre(index, stock);
}

}
