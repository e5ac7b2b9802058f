#pragma once

namespace YmoGames::Mivora::Bench {

// Times the way-finding of a person on open boards, where every cell can be reached along many shortest ways.
void MeasureSearch();

}
