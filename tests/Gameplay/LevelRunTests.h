#pragma once

#include "GameUI/GameUIGameplayCtrl.h"
#include "Gameplay/Element/MapPosCtrl.h"
#include "Gameplay/Element/SeatObjectCtrl.h"
#include "Gameplay/Element/UserObjectCtrl.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/Models/LevelCfModel.h"
#include "Support/EngineFixture.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

// Plays small boards of a test's own through the whole game: the level screen, the board and its popups.
class LevelRunTest : public GameFixture {
protected:
    // Past the intro levels and the unlock of every booster.
    static constexpr int32_t PlayedLevel = 20;

    struct Seat {
        int32_t x;
        int32_t y;
        ObjectType type;
        int32_t width = 1;
        SeatDirect direct = SeatDirect::Up;
    };
    struct Guest {
        int32_t gate;
        ObjectType type;
        bool hide = false;
    };

    // Every cell open; the gates in their default rows.
    static LevelCfModel Board(int32_t width, int32_t height, const std::vector<Seat>& seats,
                              const std::vector<Guest>& guests, int32_t timeLimit = 60);

    // Starts the game, puts the board in the place of that level and plays it until the player may move.
    void Play(const LevelCfModel& level, int32_t levelNumber = PlayedLevel);

    static GameplayController& Level() { return *GameplayController::Instance(); }
    static GameUIGameplayCtrl& Screen() { return *GameUIGameplayCtrl::Instance(); }
    static SeatObjectCtrl& SeatAt(size_t index) { return *Level().listSeatObj[index]; }

    // The point of the window that shows that place of the world.
    static Vec2 ScreenPoint(Vec3 world);
    static Vec2 CellPoint(int32_t cell);
    void TapCell(int32_t cell);
    // Lifts the block and drags it until its first seat is over that cell, leaving the finger down.
    void LiftTo(size_t seat, int32_t cell);
    void Drop() { driver->Release(); }
    // The first move of the level: the block goes to that cell and back, so the board is as it was.
    void MoveTo(size_t seat, int32_t cell);

    // The interstitial that follows the end of a level, closed as a player would once it lets them.
    void CloseAd();

    void SetBoosterStock(BoosterIndex index, int32_t stock);
    void SetBoosterPreStock(BoosterPreIndex index, int32_t stock);
};

}
