/*
 * Binds a pack cell's button so that a tap runs its action only if the nearest popup above the
 * cell is not animating at that moment.
 */
#include "Features/Shop/PackCellTap.h"

#include "BaseGame/Common/PopupBaseCtrl.h"

namespace YmoGames::Mivora::inline Shop {

namespace {

// A cell outside any popup is not held back.
bool IsPopupAnimating(const Object& cell)
{
    for (const Object* each = &cell; each; each = each->Parent()) {
        if (const PopupBaseCtrl* popup = each->Get<PopupBaseCtrl>())
            return popup->OnAction();
    }
    return false;
}

}

void OnPackTap(Component& cell, Button& button, Action action)
{
    button.onClick.Add(cell, [&cell, action = std::move(action)] {
        if (!IsPopupAnimating(cell.GetObject()))
            action();
    });
}

}
