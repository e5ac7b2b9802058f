#include "Bench/BoardBench.h"

#include "BaseGame/GameManager.h"
#include "BaseGame/IaaIap/ADsManager.h"
#include "Bench/Session.h"
#include "Drive/Driver.h"
#include "Drive/PopupCatalog.h"
#include "Engine/Core/Error.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/HomeUI/GameUIHomeCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/Element/MapPosCtrl.h"
#include "Gameplay/Element/SeatObjectCtrl.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/GameplayManager.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace YmoGames::Mivora::Bench {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int Frames = 300;
constexpr double AdCloseAfter = 3.2;
constexpr int MostPopupsOfTheDay = 10;
constexpr int Columns = 9;
constexpr int Rows = 12;
// Past the intro, so that the game opens on the home screen.
constexpr int32_t BenchLevel = 20;

// The processor time of this thread: its own work, however busy the machine is with others.
double ThreadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// A board as full as a level gets: nine columns and twelve rows, seven rows of them seats of every width in twelve
// colours, and four queues long enough to turn along the board's edges. Each seat row is reached from the corridor
// beside it, so that everybody but the last guest finds a seat, and the level is never won.
LevelCfModel MakeFullestLevel()
{
    LevelCfModel level;
    level.timeLimit = 3600;
    level.mapSizeW = Columns;
    level.mapSizeH = Rows;
    for (int32_t cell = 0; cell < Columns * Rows; ++cell)
        level.listMapPos.push_back({.index = cell, .active = true});

    // Corridors in rows 0, 3, 6, 9 and 11; a seat row faces away from the corridor that it is entered from.
    const struct {
        int32_t row;
        SeatDirect facing;
        int32_t gate;
    } seatRows[] = {{1, SeatDirect::Up, 0}, {2, SeatDirect::Down, 1}, {4, SeatDirect::Up, 1}, {5, SeatDirect::Down, 2},
                    {7, SeatDirect::Up, 2}, {8, SeatDirect::Down, 3}, {10, SeatDirect::Up, 3}};
    const int32_t widths[] = {4, 3, 2};
    std::array<std::vector<ObjectType>, 4> queues;
    int32_t colour = 1;
    for (const auto& seatRow : seatRows) {
        int32_t x = 0;
        for (const int32_t width : widths) {
            const auto type = static_cast<ObjectType>(colour);
            colour = colour % (ColorCount - 1) + 1;
            level.listSeatObject.push_back({.index = static_cast<int32_t>(level.listSeatObject.size()),
                                            .posX = x,
                                            .posY = seatRow.row,
                                            .sizeW = width,
                                            .direct = seatRow.facing,
                                            .type = type});
            queues[static_cast<size_t>(seatRow.gate)].insert(queues[static_cast<size_t>(seatRow.gate)].end(),
                                                             static_cast<size_t>(width), type);
            x += width;
        }
    }
    // Somebody who never finds a seat keeps the level going.
    queues[0].push_back(ObjectType::Black);
    for (int32_t gate = 0; gate < 4; ++gate) {
        for (const ObjectType type : queues[static_cast<size_t>(gate)]) {
            level.listUserObject.push_back({.index = static_cast<int32_t>(level.listUserObject.size()),
                                            .gate = gate,
                                            .type = type,
                                            .hide = level.listUserObject.size() % 5 == 4});
        }
    }
    level.listGateRow = {0, 3, 6, 9};
    level.GenListPosLink();
    return level;
}

// Four by five cells with a hole, a few blocks, and two short queues; the last guest has no seat, so that the level
// stays in play.
LevelCfModel MakeSmallLevel()
{
    LevelCfModel level;
    level.timeLimit = 120;
    level.mapSizeW = 4;
    level.mapSizeH = 5;
    for (int32_t cell = 0; cell < level.CellCount(); ++cell)
        level.listMapPos.push_back({.index = cell, .active = cell != 13});
    const auto add = [&](int32_t x, int32_t y, int32_t width, SeatDirect facing, ObjectType type) {
        level.listSeatObject.push_back({.index = static_cast<int32_t>(level.listSeatObject.size()),
                                        .posX = x,
                                        .posY = y,
                                        .sizeW = width,
                                        .direct = facing,
                                        .type = type});
    };
    add(1, 1, 2, SeatDirect::Up, ObjectType::Red);
    add(0, 3, 1, SeatDirect::Right, ObjectType::Yellow);
    add(3, 2, 2, SeatDirect::Left, ObjectType::Blue);
    add(2, 4, 1, SeatDirect::Up, ObjectType::Gray);
    add(3, 4, 1, SeatDirect::Up, ObjectType::BlockBox);
    const std::pair<int32_t, ObjectType> people[] = {
        {0, ObjectType::Blue}, {0, ObjectType::Yellow}, {0, ObjectType::Red},  {1, ObjectType::Red},
        {1, ObjectType::Blue}, {1, ObjectType::Cyan},   {1, ObjectType::Green}};
    for (const auto& [gate, type] : people) {
        level.listUserObject.push_back({.index = static_cast<int32_t>(level.listUserObject.size()),
                                        .gate = gate,
                                        .type = type,
                                        .hide = level.listUserObject.size() == 4});
    }
    level.listGateRow = {2, 1, -1, -1};
    level.GenListPosLink();
    return level;
}

// Takes the first block that may move by its cell and holds it half a cell to the side.
void LiftABlock(Drive::Driver& driver)
{
    const GameplayController& board = *GameplayController::Instance();
    for (const SeatObjectCtrl* seat : board.listSeatObj) {
        if (!seat->IsMovable() || seat->OnAction())
            continue;
        const Vec3 cell = board.listMapPos[static_cast<size_t>(seat->dataModel.pos)]->GetObject().WorldPosition();
        driver.Press(board.mainCamera.WorldToScreenPoint(cell));
        driver.Move(board.mainCamera.WorldToScreenPoint(cell + Vec3(0.5f, 0, -0.4f)));
        driver.Wait(0.3);
        return;
    }
}

}

FrameFigures ReportFrames(std::string_view situation, Drive::Driver& driver,
                          const std::function<void()>& beforeEachFrame)
{
    std::vector<double> times;
    FrameFigures figures;
    FrameStats stats;
    for (int frame = 0; frame < Frames; ++frame) {
        const auto start = SteadyClock::now();
        if (beforeEachFrame)
            beforeEachFrame();
        driver.Step();
        stats = driver.Draw();
        times.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count());
        figures.mostDrawCalls = std::max(figures.mostDrawCalls, stats.drawCalls);
    }
    std::ranges::sort(times);
    figures.median = times[Frames / 2];
    figures.percentile99 = times[Frames * 99 / 100];
    fmt::print("{:<14} median {:5.2f} ms, 99th percentile {:5.2f} ms, {:2} draw calls at most, {} triangles\n",
               situation, figures.median, figures.percentile99, figures.mostDrawCalls, stats.triangles);
    return figures;
}

OwnWorkFigures ReportOwnWork(std::string_view situation, Drive::Driver& driver, const std::function<void()>& begin,
                             const std::function<bool()>& isDone)
{
    OwnWorkFigures figures;
    for (; figures.frames == 0 || !isDone(); ++figures.frames) {
        if (figures.frames > 60 * 30)
            throw Error("{} did not end", situation);
        const double start = ThreadMilliseconds();
        // As a tap would, the first frame does the asking.
        if (figures.frames == 0)
            begin();
        driver.Step();
        const double ownWork = ThreadMilliseconds() - start;
        figures.worstMilliseconds = std::max(figures.worstMilliseconds, ownWork);
        figures.mostDrawCalls = std::max(figures.mostDrawCalls, driver.Draw().drawCalls);
    }
    fmt::print("{:<14} worst frame's own work {:5.2f} ms of processor time, drawing aside, over {} frames\n", situation,
               figures.worstMilliseconds, figures.frames);
    return figures;
}

void WaitForTheHomeScreen(Drive::Driver& driver)
{
    for (int frame = 0; !GameManager::Instance()->HasStarted(); ++frame) {
        if (frame > 60 * 60)
            throw Error("the game did not start");
        driver.Step();
    }
    driver.Wait(1);
    // The ad that greets a returning player is closed as a player would.
    if (ADsManager::Instance()->IsAdOpenAppShowing()) {
        driver.Wait(AdCloseAfter);
        driver.Tap("btnCloseAd");
    }
}

void CloseEveryPopup(Drive::Driver& driver)
{
    for (int tries = 0; tries < MostPopupsOfTheDay && !Drive::OpenPopupNames().empty(); ++tries) {
        PopupController::Instance()->CloseAll();
        driver.Wait(1);
    }
}

BoardFigures MeasureBoard(const BoardRun& run)
{
    auto records = PlayerAtLevel(BenchLevel);
    if (run.banner)
        records["ShopDbModel"] = "{}";
    records["SkinDbModel"] =
        fmt::format(R"({{"skinCinemaSelected":{0},"skinChairSelected":{0},"skinGroundSelected":{0},)"
                    R"("skinHumanSelected":{0}}})",
                    run.skin);
    Session session(run.size, records);
    Drive::Driver& driver = session.GetDriver();
    WaitForTheHomeScreen(driver);
    GameplayManager::Instance()->configModel.listLevel.assign(1, run.small ? MakeSmallLevel() : MakeFullestLevel());
    // As the level-start popup's Play does.
    GameUIGameplayCtrl::Instance()->SetActive(true);
    GameUIHomeCtrl::Instance()->SetActive(false);
    BoardFigures figures;
    figures.building = ReportOwnWork(
        "building", driver, [] { GameplayController::Instance()->PlayCampaign(); },
        [] { return GameplayController::Instance()->GameplayRunning(); });
    figures.walking = ReportFrames("walking", driver);
    driver.Wait(run.small ? 0 : 20);
    figures.seated = ReportFrames("seated", driver);
    if (run.lift)
        LiftABlock(driver);
    if (!run.picture.empty())
        driver.Capture().SavePng(run.picture);
    return figures;
}

}
