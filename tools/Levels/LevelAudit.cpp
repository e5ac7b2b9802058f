/*
 * Checks stored levels and replays their stored solutions, gathering faults as text instead of
 * stopping at the first bad file. AuditLevels lists the files of each kind and hands each
 * well-named one to AuditOne, which reads, parses and checks the level before it touches the
 * solution. ReplaySolution then plays the moves on a fresh board, adding up drags and an estimate
 * of the seconds needed. People are sent once before the first move and again after each move, so
 * every move meets the board that the matching rules have left.
 */
#include "Levels/LevelAudit.h"

#include "Gameplay/LevelDesign/BoardPlay.h"
#include "Gameplay/Models/LevelRemoteModel.h"
#include "Gameplay/Rules/LevelCheck.h"
#include "Gameplay/Rules/SeatCells.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace YmoGames::Mivora::Levels {

namespace {

// A player who knows what to do still looks, reaches and drags.
constexpr float SecondsToStartADrag = 1.5f;
constexpr float SecondsPerCellDragged = 0.15f;
// With the default pace: 0.16 s a unit, and half as long again onto the gate cell from the lane.
constexpr float SecondsPerCellWalked = 0.16f;
constexpr float SecondsOntoTheGate = 0.24f;

// How long each walk of one matching run takes: the k-th person sent from a gate first walks up k places.
std::vector<float> WalkSeconds(const std::vector<BoardPlay::Dispatch>& dispatches)
{
    std::array<int32_t, LevelCfModel::GateCount> sentFromGate{};
    std::vector<float> walks;
    for (const BoardPlay::Dispatch& dispatch : dispatches) {
        // The place is read before the count goes up, so the first person from a gate has no queue
        // to walk. The second one, with a path of 5 cells, needs 0.16 * 1 + 0.24 + 0.16 * 4 = 1.04
        // s.
        const int32_t place = sentFromGate[static_cast<size_t>(dispatch.gate)]++;
        walks.push_back(SecondsPerCellWalked * static_cast<float>(place) + SecondsOntoTheGate
                        + SecondsPerCellWalked * static_cast<float>(dispatch.path.size() - 1));
    }
    return walks;
}

// A block that somebody is walking to cannot be lifted until they sit.
float WaitForWalksTo(const BoardPlay& board, int32_t seat, const std::vector<BoardPlay::Dispatch>& dispatches,
                     const std::vector<float>& walks)
{
    const SeatObjectCfModel& block = board.Level().listSeatObject[static_cast<size_t>(seat)];
    const std::vector<int32_t> cells =
        SeatCells(block, board.FirstCells()[static_cast<size_t>(seat)], board.Level().mapSizeW);
    float wait = 0;
    for (size_t i = 0; i < dispatches.size(); ++i)
        if (std::ranges::find(cells, dispatches[i].path.back()) != cells.end())
            wait = std::max(wait, walks[i]);
    return wait;
}

// Each stage needs the one before, so the first fault of reading or parsing ends the audit of this
// level. The counts and the clock are filled in before the solution is read, and so are present
// even when it is absent.
void AuditOne(LevelAudit& audit)
{
    const std::optional<std::string> text = ReadTextFile(audit.level);
    const std::optional<LevelRemoteModel> json = text ? LevelRemoteModel::Parse(*text) : std::nullopt;
    if (!json) {
        audit.faults.push_back("not a level");
        return;
    }
    const LevelCfModel level = json->ToModel();
    if (const std::optional<std::string> fault = FindLevelFault(level)) {
        audit.faults.push_back(*fault);
        return;
    }
    audit.people = static_cast<int32_t>(level.listUserObject.size());
    // A block adds as many seats as it is wide, and a box adds none.
    for (const SeatObjectCfModel& seat : level.listSeatObject)
        audit.seats += seat.IsBox() ? 0 : seat.sizeW;
    audit.timeLimit = level.timeLimit;
    audit.difficulty = level.difficultLevel;

    const std::optional<std::string> solutionText = ReadTextFile(audit.solution);
    if (!solutionText) {
        audit.faults.push_back(fmt::format("no solution in {}", audit.solution.string()));
        return;
    }
    const std::optional<LevelSolution> solution = LevelSolution::Parse(*solutionText);
    if (!solution) {
        audit.faults.push_back(fmt::format("{} is not a solution", audit.solution.string()));
        return;
    }
    audit.replay = ReplaySolution(level.Copy(), *solution, audit.faults);
    // Only a winning replay is held against the clock, since ReplaySolution has already reported a
    // fault for one that does not win.
    if (audit.replay.isWon && audit.replay.seconds > static_cast<float>(level.timeLimit))
        audit.faults.push_back(
            fmt::format("the solution takes {:.1f} s of the {} s allowed", audit.replay.seconds, level.timeLimit));
}

}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path)
{
    // Binary mode keeps line ends as they are in the file. An empty file gives an empty string,
    // which is not the same as nothing.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

Replay ReplaySolution(const LevelCfModel& level, const LevelSolution& solution, std::vector<std::string>& faults)
{
    BoardPlay board(level);
    Replay replay;
    std::vector<BoardPlay::Dispatch> sent = board.SendPeople();
    std::vector<float> walks = WalkSeconds(sent);
    if (board.IsWon())
        faults.push_back("the level is won before the first move");
    for (const SolutionMove& move : solution.moves) {
        // Surplus moves are a fault but do not undo the win: the loop stops, and the replay still
        // ends with isWon set. An illegal move below returns at once instead, with isWon false and
        // the totals so far.
        if (board.IsWon()) {
            faults.push_back(fmt::format("move {} comes after the level is won", replay.moves + 1));
            break;
        }
        if (const std::optional<std::string> fault = board.Move(move)) {
            faults.push_back(fmt::format("move {}: {}", replay.moves + 1, *fault));
            return replay;
        }
        ++replay.moves;
        // The path includes the cell that the block starts on. A path of 4 cells is 3 cells
        // dragged, which takes 1.5 + 0.15 * 3 = 1.95 s before any waiting.
        const auto dragged = static_cast<int32_t>(move.path.size()) - 1;
        replay.cellsDragged += dragged;
        replay.seconds += WaitForWalksTo(board, move.seat, sent, walks) + SecondsToStartADrag
                        + SecondsPerCellDragged * static_cast<float>(dragged);
        // A move that sends nobody leaves the former run and its walks in place for the steps that
        // follow.
        if (std::vector<BoardPlay::Dispatch> next = board.SendPeople(); !next.empty()) {
            sent = std::move(next);
            walks = WalkSeconds(sent);
        }
    }
    // People of one run walk at the same time, so the longest walk counts and not the sum.
    replay.seconds += walks.empty() ? 0 : std::ranges::max(walks);
    replay.isWon = board.IsWon();
    if (!replay.isWon)
        faults.push_back(fmt::format("{} people still wait after the solution", board.WaitingCount()));
    return replay;
}

std::vector<LevelAudit> AuditLevels(const std::filesystem::path& levelsRoot, const std::filesystem::path& solutionsRoot)
{
    const std::pair<std::string_view, std::regex> kinds[] = {
        {"campaign", std::regex(R"(\d{4}\.json)")},
        {"challenge", std::regex(R"(\d{2}-\d+\.json)")},
    };
    std::vector<LevelAudit> audits;
    for (const auto& [kind, pattern] : kinds) {
        std::vector<std::filesystem::path> files;
        // A missing directory counts as an empty one: it yields no audits and no fault.
        if (std::filesystem::is_directory(levelsRoot / kind))
            for (const auto& entry : std::filesystem::directory_iterator(levelsRoot / kind))
                files.push_back(entry.path());
        // Directory order is unspecified, and the gap check compares a campaign file's name with
        // its position. Four-digit names sort in number order.
        std::ranges::sort(files);
        for (size_t i = 0; i < files.size(); ++i) {
            // The reference holds only until the next emplace_back, so this entry must be finished
            // within the pass.
            LevelAudit& audit = audits.emplace_back();
            audit.level = files[i];
            audit.solution = solutionsRoot / kind / files[i].filename();
            const std::string name = files[i].filename().string();
            if (!std::regex_match(name, pattern))
                audit.faults.push_back("is not named like the other levels of its kind");
            else if (kind == "campaign" && name != fmt::format("{:04}.json", i + 1))
                audit.faults.push_back(fmt::format("the campaign has no level {:04} before it", i + 1));
            else
                AuditOne(audit);
        }
    }
    return audits;
}

}
