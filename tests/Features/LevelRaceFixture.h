#pragma once

#include "Features/LevelRace/LevelRaceManager.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

// The whole game, with short ways to the race and to the buttons that lead through it.
class LevelRaceFixture : public GameFixture {
protected:
    static LevelRaceManager& Race() { return *LevelRaceManager::Instance(); }
    static LevelRaceDbModel& Record() { return Race().dataModel; }
    static int32_t Booster(BoosterIndex index) { return Wallet().dataModel.listBooster[IndexOf(index)]; }

    // The home screen's Play, whatever the level's difficulty.
    void TapPlay()
    {
        for (const std::string_view button : {"btnLevelNormal", "btnLevelHard", "btnLevelHardest"}) {
            if (IsShown(button))
                return driver->Tap(button);
        }
        FAIL() << "no Play button";
    }

    // Taps, and waits until what follows has come in and what it paid has landed.
    void TapAndSettle(std::string_view button)
    {
        driver->Tap(button);
        Wait(3);
    }

    void OpenRace()
    {
        driver->Tap("btnLevelRace");
        Wait(0.6);
    }
};

}
