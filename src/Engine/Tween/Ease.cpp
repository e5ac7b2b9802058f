/*
 * Gives each curve its own closed formula and settles both ends beforehand, so that rounding in a
 * formula cannot leave a tween just short of its goal.
 */
#include "Engine/Tween/Ease.h"

#include <cmath>
#include <numbers>

namespace YmoGames::inline Engine {

float ApplyEase(Ease ease, float time)
{
    if (time <= 0 || time >= 1)
        return time <= 0 ? 0 : 1;

    constexpr float Overshoot = 1.70158f;
    const float left = 1 - time;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return time * time;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InOutSine: return (1 - std::cos(time * std::numbers::pi_v<float>)) / 2;
    // Goes past 1 before it settles: at time 0.5 this is 1 + 0.25 * (1.70158 - 1.35079), about
    // 1.088.
    case Ease::OutBack: return 1 + left * left * (Overshoot - (Overshoot + 1) * left);
    }
    return time;
}

}
