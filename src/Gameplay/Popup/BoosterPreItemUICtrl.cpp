/*
 * Collects a popup's pre-booster items as borrowed pointers, which must not be used after the
 * popup is gone.
 */
#include "Gameplay/Popup/BoosterPreItemUICtrl.h"

namespace YmoGames::Mivora::inline Gameplay {

std::vector<BoosterPreItemUICtrl*> BoosterPreItemsIn(const Object& popup)
{
    std::vector<BoosterPreItemUICtrl*> items;
    popup.ForEach<BoosterPreItemUICtrl>([&](BoosterPreItemUICtrl& item) { items.push_back(&item); });
    return items;
}

}
