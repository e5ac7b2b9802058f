/*
 * Polls a condition until it holds or five seconds pass on the frame clock, then checks it once
 * more for the result.
 */
#include "BaseGame/Common/GameServices.h"

#include "Engine/Runtime.h"

namespace YmoGames::Mivora::inline Common {

Task<bool> WaitPatiently(std::function<bool()> condition)
{
    const FrameClock& clock = GameServices::Instance()->GetRuntime().clock;
    const double deadline = clock.now + GameServices::Patience;
    co_await WaitUntil([&] { return condition() || clock.HasReached(deadline); });
    co_return condition();
}

}
