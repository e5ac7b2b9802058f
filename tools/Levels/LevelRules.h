#pragma once

#include "Gameplay/LevelDesign/LevelSolution.h"
#include "Gameplay/Models/LevelCfModel.h"

#include <filesystem>
#include <string>
#include <vector>

namespace YmoGames::Mivora::Levels {

// What a level and its stored solution show, for the rules below and the report.
struct LevelFacts {
    std::string name;
    // The campaign level number from 1; 0 for a challenge.
    int32_t number = 0;
    // For a challenge: its number and sub-level, both from 1, and the campaign level that it stands beside.
    int32_t challenge = 0;
    int32_t subLevel = 0;
    int32_t beside = 0;
    LevelCfModel level;
    LevelSolution solution;
    // People seated by each move of the solution, in order.
    std::vector<int32_t> seated;
    bool isWon = false;
    float seconds = 0;

    int32_t Moves() const { return static_cast<int32_t>(solution.moves.size()); }
    // Three moves in a row that seat nobody.
    bool HasKnot() const;
    // One move that seats three or more.
    bool HasRelease() const;
    // Where the level stands in the campaign: its own number, or the level a challenge stands beside.
    int32_t Place() const { return number > 0 ? number : beside; }
};

// The middle value, or the mean of the two middle ones; 0 for none.
float Median(std::vector<int32_t> values);

// Plays the solution and gathers the facts.
LevelFacts GatherFacts(std::string name, const LevelCfModel& level, const LevelSolution& solution);

// The same level in a form that a mirror image or another choice of colours does not change.
std::string ShapeKey(const LevelCfModel& level);

// Whether the level is fair: after `drags` random legal drags the search still finds a win.
bool IsFair(const LevelCfModel& level, uint64_t seed, int32_t drags = 20);

// The time limits that a level of that many moves may have.
int32_t ShortestTimeLimit(int32_t moves);
int32_t LongestTimeLimit(int32_t moves);

// Colours that a player can mistake for each other.
bool LookAlike(ObjectType a, ObjectType b);
// From this level on, colours that look alike may share a board.
inline constexpr int32_t LookAlikesFrom = 301;

// The rules of one level: a solution of one move or more with no move that can be left out, one gate at most on each
// side and none in the top row on the left, a time limit in its range, and look-alike colours only late.
std::vector<std::string> CheckLevel(const LevelFacts& facts);

// The rules of the whole: every level unlike every other, the rhythm, the growth of the moves, the hard levels and
// their rests, and each feature in a tenth of the levels. Each fault names the levels it is about.
std::vector<std::string> CheckCampaign(const std::vector<LevelFacts>& campaign,
                                       const std::vector<LevelFacts>& challenges);

}
