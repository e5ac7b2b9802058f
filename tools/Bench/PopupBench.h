#pragma once

#include "Bench/BoardBench.h"

namespace YmoGames::Mivora::Bench {

struct PopupFigures {
    OwnWorkFigures worst;
    std::string worstPopup;
    int mostDrawCalls = 0;
    int popups = 0;
};

// Opens every popup that the game has, one after the other over the home screen, and finds the slowest frame of
// their opening.
PopupFigures MeasurePopups(PixelSize size);

}
