/*
 * Plays a level through the driver's pointer from a list of moves, and describes the standing
 * board as JSON. Solve waits for the level, reads the stored solution that belongs to it and hands
 * the text to PlaySolution, which parses it and gives each move to PlayMove. A move is one press,
 * drag and release, checked against the block's cell before and after. Time passes by frames of
 * the driver, and what goes wrong is thrown as an Error.
 */
#include "Drive/BoardView.h"

#include "Engine/Core/Error.h"
#include "Gameplay/Element/MapPosCtrl.h"
#include "Gameplay/Element/SeatObjectCtrl.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/GameplayManager.h"
#include "Gameplay/LevelDesign/LevelSolution.h"
#include "Gameplay/Rules/LevelNumbers.h"
#include "Gameplay/Rules/SeatCells.h"

#include <fstream>
#include <sstream>

namespace YmoGames::Mivora::Drive {

namespace {

// Seconds counted in frames of the driver, not on a real clock.
constexpr double LongestWait = 60;
// Frames that the pointer rests on each cell of a drag, and at its end before it lets go.
constexpr int FramesPerCell = 2;
constexpr int FramesToSettle = 8;

// Throws where no board stands, so callers that expect to find none must ask
// GameplayController::Instance themselves.
GameplayController& Board()
{
    auto* board = GameplayController::Instance();
    if (!board || board->listMapPos.empty())
        throw Error("no board stands");
    return *board;
}

// The condition is tested before each frame, so one that already holds costs no frame at all.
void WaitUntil(Driver& driver, const std::function<bool()>& done, std::string_view what)
{
    for (double waited = 0; !done(); waited += Driver::FrameTime) {
        if (waited > LongestWait)
            throw Error("{}: waited {} s in vain", what, LongestWait);
        driver.Step();
    }
}

// The solution beside the level's file, as the levels and their solutions are laid out.
std::filesystem::path SolutionPath(const GameplayController& board)
{
    const std::filesystem::path root = std::filesystem::path(MIVORA_SOURCE_DIR) / "tests/solutions";
    if (board.GetGameplayMode() == GameplayMode::Campaign) {
        // File numbers start at 1: list index 6 gives campaign/0007.json, and challenge level 2
        // with sublevel 0 gives challenge/03-1.json.
        const auto levels = static_cast<int32_t>(GameplayManager::Instance()->configModel.listLevel.size());
        return root / fmt::format("campaign/{:04}.json", CampaignListIndex(board.LevelSelected(), levels) + 1);
    }
    return root / fmt::format("challenge/{:02}-{}.json", board.LevelSelected() + 1, board.SubLevelOfGameplay() + 1);
}

std::string ReadSolution(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    // A file that could not be opened leaves its stream in a failed state, which is noticed here,
    // after the copy.
    if (!file)
        throw Error("cannot read {}", path.string());
    return text.str();
}

// The shift is in world units and is added before the projection, so it follows the camera's
// perspective.
Vec2 PixelOf(const GameplayController& board, int32_t cell, Vec3 shift = Vec3(0))
{
    if (cell < 0 || cell >= static_cast<int32_t>(board.listMapPos.size()))
        throw Error("there is no cell {}", cell);
    return board.mainCamera.WorldToScreenPoint(board.listMapPos[static_cast<size_t>(cell)]->GetObject().WorldPosition()
                                               + shift);
}

// Where on the ground, from the centre of its first seat's cell, the block is pressed: the middle of a seat, or its
// far half where the back of a seat in front hides the middle from above.
Vec3 PressPoint(const GameplayController& board, const SeatObjectCtrl& seat)
{
    // The result is relative to the first cell, so that the same grip can be added to each cell of
    // the path. If the second seat, one unit to the right, is the first that can be hit in its
    // middle, the result is (1, 0, 0).
    const std::vector<int32_t> cells = SeatCells(seat.configModel, seat.dataModel.pos, board.MapSizeW());
    const Vec3 first = board.listMapPos[static_cast<size_t>(cells.front())]->GetObject().WorldPosition();
    // Each offset is tried on all seats before the next one, so a middle is preferred to any spot
    // off centre.
    for (const Vec3 within : {Vec3(0), Vec3(0, 0, 0.35f), Vec3(-0.3f, 0, 0.3f), Vec3(0.3f, 0, 0.3f)}) {
        for (const int32_t cell : cells) {
            // A spot counts only if the board finds the same cell again from its pixel.
            const MapPosCtrl* found = board.GetMapPosAtPosition(PixelOf(board, cell, within));
            if (found && found->configModel.index == cell)
                return board.listMapPos[static_cast<size_t>(cell)]->GetObject().WorldPosition() + within - first;
        }
    }
    // With no such spot the middle of the first seat is pressed, and PlayMove reports it if the
    // block does not lift.
    return Vec3(0);
}

void PlayMove(Driver& driver, const SolutionMove& move, size_t number)
{
    const std::string what = fmt::format("move {}", number + 1);
    GameplayController& board = Board();
    // These checks come before the seat is looked up and before front and back are used, which
    // need a path that is not empty.
    if (move.seat < 0 || move.seat >= static_cast<int32_t>(board.listSeatObj.size()) || move.path.empty())
        throw Error("{}: there is no block {} or no path", what, move.seat);
    const SeatObjectCtrl& seat = *board.listSeatObj[static_cast<size_t>(move.seat)];
    // A block that somebody is still walking to stays put until they sit.
    WaitUntil(
        driver, [&] { return Board().IsReadyForMove() && Board().SeatSelectedIndex() < 0 && !seat.OnAction(); }, what);
    // A solution that is out of step with the board fails here, before the pointer touches
    // anything.
    if (seat.dataModel.pos != move.path.front())
        throw Error("{}: block {} stands on cell {}, not {}", what, move.seat, seat.dataModel.pos, move.path.front());

    // Worked out once, while the block still rests, and kept for the whole drag so that the grip
    // does not shift.
    const Vec3 press = PressPoint(board, seat);
    driver.Press(PixelOf(board, move.path.front(), press));
    if (board.SeatSelectedIndex() != move.seat)
        throw Error("{}: block {} does not lift", what, move.seat);
    // The press was already on the first cell, so a path of 2, 1, 0 moves to 1 and then to 0, with
    // one extra frame after each move.
    for (size_t i = 1; i < move.path.size(); ++i) {
        driver.Move(PixelOf(board, move.path[i], press));
        for (int frame = 1; frame < FramesPerCell; ++frame)
            driver.Step();
    }
    // The pointer stays down during these frames; the block's cell is checked only after the
    // release.
    for (int frame = 0; frame < FramesToSettle; ++frame)
        driver.Step();
    driver.Release();
    if (seat.dataModel.pos != move.path.back())
        throw Error("{}: block {} came to rest on cell {}, not {}", what, move.seat, seat.dataModel.pos,
                    move.path.back());
}

}

// Having no board is an ordinary answer here, not an error. Pixels are rounded to whole numbers.
std::optional<Json> DescribeBoard(Driver& /*driver*/)
{
    const auto* board = GameplayController::Instance();
    if (!board || board->listMapPos.empty())
        return std::nullopt;
    Json::Array cells;
    for (const MapPosCtrl* cell : board->listMapPos) {
        const Vec2 pixel = glm::round(board->mainCamera.WorldToScreenPoint(cell->GetObject().WorldPosition()));
        cells.emplace_back(Json::Array{static_cast<int64_t>(pixel.x), static_cast<int64_t>(pixel.y)});
    }
    return Json::Members{{"running", board->GameplayRunning()},
                         {"ready", board->IsReadyForMove() && board->SeatSelectedIndex() < 0},
                         {"cells", std::move(cells)}};
}

void Solve(Driver& driver)
{
    WaitUntil(
        driver,
        [] {
            // Board() would throw while the level is still loading, so this wait asks for the
            // instance directly.
            const auto* board = GameplayController::Instance();
            return board && board->GameplayRunning();
        },
        "the level start");
    PlaySolution(driver, ReadSolution(SolutionPath(Board())));
}

void PlaySolution(Driver& driver, std::string_view solution)
{
    // The whole text is parsed before the first move, so a bad one leaves the board untouched.
    const std::optional<LevelSolution> parsed = LevelSolution::Parse(solution);
    if (!parsed)
        throw Error("that is no solution");
    for (size_t i = 0; i < parsed->moves.size(); ++i)
        PlayMove(driver, parsed->moves[i], i);
    WaitUntil(driver, [] { return !Board().GameplayRunning(); }, "the win");
}

}
