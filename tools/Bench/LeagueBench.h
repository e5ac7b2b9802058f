#pragma once

#include "Engine/Core/Math.h"

namespace YmoGames::Mivora::Bench {

// Times the frames of the real game while the league's list of a hundred rows is scrolled up and down.
void MeasureLeague(PixelSize size);

}
