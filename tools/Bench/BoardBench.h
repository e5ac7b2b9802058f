#pragma once

#include "Engine/Core/Math.h"

#include <functional>
#include <string>

namespace YmoGames::Mivora::Drive {
class Driver;
}

namespace YmoGames::Mivora::Bench {

struct BoardRun {
    PixelSize size{720, 1280};
    // With the ad banner under the level screen; else a player who bought the game free of ads.
    bool banner = false;
    // A small board of a first level instead of the fullest.
    bool small = false;
    // The picture shows a block held up between two cells.
    bool lift = false;
    // The skin of each kind that the board is dressed in.
    int32_t skin = 0;
    std::string picture;
};

// The times of frames, drawing included, in milliseconds.
struct FrameFigures {
    double median = 0;
    double percentile99 = 0;
    int mostDrawCalls = 0;
};

// The game's own work, drawing aside, over the frames of something that it does.
struct OwnWorkFigures {
    double worstMilliseconds = 0;
    int frames = 0;
    // Over the same frames, drawn after they were timed.
    int mostDrawCalls = 0;
};

struct BoardFigures {
    OwnWorkFigures building;
    FrameFigures walking;
    FrameFigures seated;
};

// Times the frames of the real game over the fullest board that a level may hold, while its guests walk and once
// they sit, and saves the last frame when a path is given.
BoardFigures MeasureBoard(const BoardRun& run);

// Runs the game until the home screen stands, past the ad that may greet the player.
void WaitForTheHomeScreen(Drive::Driver& driver);

// Closes whatever popups stand, until none comes after them: a popup of the day that closes opens the next one.
void CloseEveryPopup(Drive::Driver& driver);

// Does something within a frame, then runs frames until the condition holds, and prints the slowest frame's own work.
OwnWorkFigures ReportOwnWork(std::string_view situation, Drive::Driver& driver, const std::function<void()>& begin,
                             const std::function<bool()>& isDone);

// Prints the median and slowest frame times of the game that the driver runs, doing something before each frame.
FrameFigures ReportFrames(std::string_view situation, Drive::Driver& driver,
                          const std::function<void()>& beforeEachFrame = {});

}
