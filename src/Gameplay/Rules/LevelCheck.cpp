/*
 * Runs four checks over a level, on board, gates, blocks and people, and returns the first fault
 * as a sentence. The order carries meaning: the later checks use the board size without testing it
 * again, and within each check a size or range is tested before anything is indexed by it.
 */
#include "Gameplay/Rules/LevelCheck.h"

#include "Gameplay/Rules/SeatCells.h"

#include <fmt/format.h>

namespace YmoGames::inline Gameplay {

namespace {

std::optional<std::string> FindBoardFault(const LevelCfModel& level)
{
    // Bounding both sides first keeps the cell count positive and small for everything that sizes
    // or walks a list by it.
    if (level.mapSizeW < 1 || level.mapSizeH < 1 || level.mapSizeW > MaxBoardSide || level.mapSizeH > MaxBoardSide)
        return fmt::format("the board is {} x {}; each side must be 1 to {}", level.mapSizeW, level.mapSizeH,
                           MaxBoardSide);
    // Has to hold before the loop below, which reads one entry for each cell.
    if (std::ssize(level.listMapPos) != level.CellCount())
        return fmt::format("{} cells for a board of {}", level.listMapPos.size(), level.CellCount());
    for (int32_t cell = 0; cell < level.CellCount(); ++cell)
        if (level.listMapPos[static_cast<size_t>(cell)].index != cell)
            return fmt::format("cell {} has the index {}", cell, level.listMapPos[static_cast<size_t>(cell)].index);
    if (level.timeLimit <= 0)
        return fmt::format("the time limit is {} seconds", level.timeLimit);
    // As unsigned, a negative value turns into a huge one, so a single comparison rejects both
    // ends of the range. The enum checks on blocks and people work the same way.
    if (static_cast<uint32_t>(level.difficultLevel) > static_cast<uint32_t>(DifficultLevel::Hardest))
        return fmt::format("no difficulty {}", static_cast<int32_t>(level.difficultLevel));
    return std::nullopt;
}

std::optional<std::string> FindGateFault(const LevelCfModel& level)
{
    if (level.listGateRow.size() != LevelCfModel::GateCount)
        return fmt::format("{} gate rows instead of {}", level.listGateRow.size(), LevelCfModel::GateCount);
    for (int32_t gate = 0; gate < LevelCfModel::GateCount; ++gate) {
        const int32_t row = level.listGateRow[static_cast<size_t>(gate)];
        // The default row is a marker that is let through before the range test, whatever the
        // height of the board.
        if (row != LevelCfModel::DefaultGateRow && (row < 0 || row >= level.mapSizeH))
            return fmt::format("gate {} stands in row {}, beyond the board", gate, row);
    }
    return std::nullopt;
}

std::optional<std::string> FindSeatFault(const LevelCfModel& level)
{
    // The number of the block on each cell, -1 while none stands there.
    std::vector<int32_t> coveredBy(static_cast<size_t>(level.CellCount()), -1);
    for (int32_t number = 0; number < std::ssize(level.listSeatObject); ++number) {
        const SeatObjectCfModel& seat = level.listSeatObject[static_cast<size_t>(number)];
        if (seat.index != number)
            return fmt::format("block {} has the index {}", number, seat.index);
        // The width is settled before it is used to work out the block's cells; a width of 0 would
        // cover nothing and so escape the overlap test.
        if (seat.sizeW < 1 || seat.sizeW > MaxSeatWidth)
            return fmt::format("block {} is {} seats wide", number, seat.sizeW);
        if (static_cast<uint32_t>(seat.direct) >= DirectCount)
            return fmt::format("block {} faces {}", number, static_cast<int32_t>(seat.direct));
        if (static_cast<uint32_t>(seat.type) > static_cast<uint32_t>(ObjectType::BlockBox))
            return fmt::format("block {} has no colour {}", number, static_cast<int32_t>(seat.type));
        // Keeps each cell number below within `coveredBy`, and stops a block along a row from
        // running on into the next row.
        if (!FitsOnBoard(seat, seat.posX, seat.posY, level.mapSizeW, level.mapSizeH))
            return fmt::format("block {} at ({}, {}) leaves the board", number, seat.posX, seat.posY);
        for (const int32_t cell : SeatCells(seat, level.CellOf(seat.posX, seat.posY), level.mapSizeW)) {
            int32_t& owner = coveredBy[static_cast<size_t>(cell)];
            // Block 0 on cells 1 to 3 and block 1 on cells 3 and 4 are reported as both covering
            // cell 3.
            if (owner >= 0)
                return fmt::format("blocks {} and {} both cover cell {}", owner, number, cell);
            owner = number;
        }
    }
    return std::nullopt;
}

std::optional<std::string> FindUserFault(const LevelCfModel& level)
{
    for (int32_t number = 0; number < std::ssize(level.listUserObject); ++number) {
        const UserObjectCfModel& user = level.listUserObject[static_cast<size_t>(number)];
        if (user.index != number)
            return fmt::format("person {} has the index {}", number, user.index);
        if (user.gate < 0 || user.gate >= LevelCfModel::GateCount)
            return fmt::format("person {} waits at gate {}", number, user.gate);
        // People are held to the range of colours, blocks above to the range of object types, so
        // the two limits are not interchangeable.
        if (static_cast<uint32_t>(user.type) >= ColorCount)
            return fmt::format("person {} has no colour {}", number, static_cast<int32_t>(user.type));
    }
    return std::nullopt;
}

}

std::optional<std::string> FindLevelFault(const LevelCfModel& level)
{
    // The board check must stay first: the block check sizes its table by the cell count, and the
    // gate check compares rows with the height.
    for (const auto find : {FindBoardFault, FindGateFault, FindSeatFault, FindUserFault})
        if (std::optional<std::string> fault = find(level))
            return fault;
    return std::nullopt;
}

}
