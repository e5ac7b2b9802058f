#pragma once

#include "Gameplay/Element/MapPosCtrl.h"
#include "Gameplay/Element/SeatObjectCtrl.h"
#include "Gameplay/Element/UserObjectCtrl.h"
#include "Gameplay/GameplayController.h"
#include "Support/GameFixture.h"

#include <string>
#include <vector>

namespace YmoGames::Tests {

// A level drawn as text. Each row lists its cells, separated by spaces: "." is a free cell, "x" a hole, and a block
// is written on its first cell as its colour, its facing and its width, "R^2" (facing ^ > v <, width 1 when left out),
// with "-" on the further cells it covers. Each queue is a string of colours, first to go first; a small letter hides
// the colour. Colours: K grey, G green, C cyan, M magenta, Y yellow, R red, N brown, H chartreuse, B blue, I indigo,
// O orange, L black, X a block box.
struct LevelPicture {
    std::vector<std::string> rows;
    std::array<std::string, 4> queues;
    std::array<int32_t, 4> gateRows{-1, -1, -1, -1};
    int32_t timeLimit = 120;
    DifficultLevel difficulty = DifficultLevel::Normal;
};

LevelCfModel MakeLevel(const LevelPicture& picture);

// The whole game, playing levels that a test draws.
class BoardFixture : public GameFixture {
protected:
    // Starts the game, makes the level the one that the campaign plays, and starts it.
    void StartLevel(const LevelPicture& picture);
    // The same, and plays until the board takes moves.
    void Play(const LevelPicture& picture);

    static GameplayController& Board() { return *GameplayController::Instance(); }
    static SeatObjectCtrl& Seat(int32_t index) { return *Board().listSeatObj[static_cast<size_t>(index)]; }
    static UserObjectCtrl& User(int32_t index) { return *Board().listUserObj[static_cast<size_t>(index)]; }
    static MapPosCtrl& Cell(int32_t index) { return *Board().listMapPos[static_cast<size_t>(index)]; }

    // Where a cell of the board shows on the screen.
    Vec2 PixelOf(int32_t cell) const;
    // Lifts the block under one cell, drags it over the others one fixed step apart, and lets go.
    void Drag(const std::vector<int32_t>& cells);
    // Runs frames until the test holds, at most that long; says whether it did.
    bool WaitFor(const std::function<bool()>& test, double seconds = 10);
};

}
