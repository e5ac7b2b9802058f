#pragma once

#include "Gameplay/LevelDesign/LevelSolution.h"
#include "Gameplay/Models/LevelCfModel.h"

#include <array>
#include <memory>

namespace YmoGames::inline Gameplay {

// A level played by the rules alone, without a scene, for the level tool and the tests: blocks move as a drag puts
// them, and people go to their seats as the matching does, each arriving at once.
class BoardPlay {
public:
    // Where somebody was sent: the person, the gate, and the way from the gate cell to the seat.
    struct Dispatch {
        int32_t user;
        int32_t gate;
        std::vector<int32_t> path;
    };

    explicit BoardPlay(const LevelCfModel& level);

    // Blocks that a player may lift: neither grey nor a box.
    bool IsMovable(int32_t seat) const;
    // Whether the whole block may stand with its first seat on `cell`: on active cells, no other block on any of them.
    bool MayStand(int32_t seat, int32_t cell) const;
    // Every place that the block can be dragged to from where it stands, each by a shortest way.
    std::vector<SolutionMove> MovesOf(int32_t seat) const;
    // The drag of a solution; says why it is not allowed, and then changes nothing.
    std::optional<std::string> Move(const SolutionMove& move);
    // Puts a block down at once, for a search that already knows it may stand there.
    void Place(int32_t seat, int32_t cell) { _firstCells[static_cast<size_t>(seat)] = cell; }

    // Sends the heads of the queues that can reach a seat, gate 0 first and again from gate 0 after each, until no
    // head can.
    std::vector<Dispatch> SendPeople();

    // Everything that changes in play, as numbers, and the board put back from them.
    std::vector<int32_t> State() const;
    void Restore(const std::vector<int32_t>& state);

    bool IsWon() const;
    int32_t WaitingCount() const;

    const LevelCfModel& Level() const { return *_level; }
    const std::vector<int32_t>& FirstCells() const { return _firstCells; }
    const std::vector<std::vector<int32_t>>& Slots() const { return _slots; }
    const std::array<int32_t, LevelCfModel::GateCount>& Heads() const { return _heads; }

private:
    std::vector<bool> CoveredByOthers(int32_t seat) const;
    bool MayStand(int32_t seat, int32_t cell, const std::vector<bool>& covered) const;

    // Shared by the boards that a search copies; never changed.
    std::shared_ptr<const LevelCfModel> _level;
    std::vector<int32_t> _firstCells;
    std::vector<std::vector<int32_t>> _slots;
    std::array<std::vector<int32_t>, LevelCfModel::GateCount> _queues;
    std::array<int32_t, LevelCfModel::GateCount> _heads{};
};

}
