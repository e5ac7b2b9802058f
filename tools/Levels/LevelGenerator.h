#pragma once

#include "Engine/Core/Random.h"
#include "Gameplay/Models/LevelCfModel.h"

namespace YmoGames::Mivora::Levels {

// What one level is asked to be: its board, its colours, what comes into play, and how many moves it should take.
struct LevelPlan {
    int32_t number = 0;
    int32_t width = 5;
    int32_t height = 6;
    int32_t colours = 3;
    DifficultLevel difficulty = DifficultLevel::Normal;
    int32_t targetMoves = 10;
    int32_t widestBlock = 2;
    bool allFacings = false;
    bool boxes = false;
    bool holes = false;
    bool hidden = false;
    bool secondGate = false;
    bool grey = false;
    // Green and chartreuse, blue and indigo, red with orange or brown: only late may they share a board.
    bool lookAlikes = false;
    // Of the active cells, how many stay free of blocks.
    float freeShare = 0.35f;
    // People for each move asked for.
    float peoplePerMove = 1.5f;
};

// The plan of campaign level `number` (from 1), for the levels that the generator makes.
LevelPlan CampaignPlan(int32_t number);

// The plan of sub-level `subLevel` of challenge level `challenge` (both from 1), which opens at campaign level `opens`.
LevelPlan ChallengePlan(int32_t challenge, int32_t subLevel, int32_t opens);

// A designed board for the plan with a queue that a play of its blocks can seat; the time limit is left for the caller.
LevelCfModel GenerateLevel(const LevelPlan& plan, Random& random);

}
