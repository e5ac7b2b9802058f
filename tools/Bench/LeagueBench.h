#pragma once

#include "Bench/BoardBench.h"

namespace YmoGames::Mivora::Bench {

struct LeagueFigures {
    FrameFigures home;
    OwnWorkFigures opening;
    FrameFigures still;
    FrameFigures scrolling;
};

// Times the frames of the home screen, and of the real game while the league's list of a hundred rows opens, stands
// and is scrolled up and down.
LeagueFigures MeasureLeague(PixelSize size);

}
