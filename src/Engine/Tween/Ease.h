#pragma once

namespace YmoGames::inline Engine {

enum class Ease { Linear, InQuad, OutQuad, InOutSine, OutBack };

// Maps the share of time that has passed to the share of the way; both ends are exact.
float ApplyEase(Ease ease, float time);

}
