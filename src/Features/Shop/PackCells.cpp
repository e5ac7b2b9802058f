/*
 * Takes shop packs and guards the buttons of their cells against taps while the surrounding popup
 * animates.
 */
#include "Features/Shop/PackCells.h"

#include "BaseGame/Common/PopupBaseCtrl.h"
#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/GameManager.h"
#include "Features/Shop/ShopManager.h"

namespace YmoGames::Mivora::inline Shop {

namespace {

bool IsPopupAnimating(const Object& cell)
{
    // The nearest popup decides, even if one further out is animating.
    for (const Object* each = &cell; each; each = each->Parent()) {
        if (const PopupBaseCtrl* popup = each->Get<PopupBaseCtrl>())
            return popup->OnAction();
    }
    return false;
}

}

bool TakeShopPack(const ShopPackCfModel* pack)
{
    // Booked before anything is granted, so a refused pack gives no items; the null test comes
    // first because the call reads the pack.
    if (!pack || !ShopManager::Instance()->BuyShopPack(pack->index))
        return false;
    DeviceManager::Instance()->PlaySound(AudioId::CardRegister);
    GameManager::Instance()->ClaimItem(pack->listRewardItem, CurrencyUsePos::in_app_purchase);
    return true;
}

void OnPackTap(Component& cell, Button& button, Action action)
{
    button.onClick.Add(cell, [&cell, action = std::move(action)] {
        if (!IsPopupAnimating(cell.GetObject()))
            action();
    });
}

}
