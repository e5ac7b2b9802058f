#pragma once

#include "BaseGame/Common/CallbackRegistry.h"
#include "Engine/Routines/Routine.h"

// While the network-error popup is up the game stands still. This is the one place that knows the popup for it.
namespace YmoGames::Mivora::inline Common {

bool IsNetworkPaused();

// Opens the popup while the device is offline and closes it when the connection is back. Never ends.
Routine IEWatchNetwork();

// A manager's loop: ticks now and then once a second, except during the pause. Never ends.
Routine IEEverySecond(Action tick);

}
