#pragma once

#include "BaseGame/Common/Popup.h"

namespace YmoGames::Mivora::inline Gameplay {

// Asks for the end-of-level banners and, when they show, moves the popup's content to the marked place above them.
// Says whether they show. Called before the popup opens, whose animation then keeps that place.
bool MoveAsideForBanners(const Popup& popup, const Object& marker);

}
