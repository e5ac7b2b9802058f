/*
 * Runs the shop tab: OnCreate() collects the pack and gold cells found below the tab, InitUITab()
 * sets them up and listens for purchases, and UpdateUIListShopPack() redraws them. Redrawing is
 * skipped while the tab is hidden, so OnActiveChanged() does it on showing. The lists must be
 * filled before InitUITab() runs.
 */
#include "GameUI/HomeUI/GameUITabShopCtrl.h"

#include "Engine/UI/Layout.h"
#include "Features/Shop/PackCells.h"
#include "Features/Shop/PopupBuyHeartCtrl.h"
#include "Features/Shop/ShopManager.h"
#include "GameUI/HomeUI/GameUIHomeCtrl.h"

namespace YmoGames::Mivora::inline GameUI {

void GameUITabShopCtrl::OnCreate()
{
    _listShopPack = CellsBelow<ShopPackUICtrl>(GetObject());
    _listGoldPack = CellsBelow<GoldPackUICtrl>(GetObject());
    Bind<Button>("btnAddGold").onClick.Add(*this, [this] { OpenPopupBuyGold(); });
    Bind<Button>("btnAddHeart").onClick.Add(*this, [this] { OpenPopupBuyHeart(); });
}

void GameUITabShopCtrl::InitUITab()
{
    for (ShopPackUICtrl* cell : _listShopPack)
        cell->InitUIPack();
    for (GoldPackUICtrl* cell : _listGoldPack)
        cell->InitUIPack();
    ShopManager::Instance()->AddCallbackBuyShopPack(*this, [this] { UpdateUIListShopPack(); });
}

void GameUITabShopCtrl::SetActive(bool shown)
{
    // Only switches the root; the drawing is left to OnActiveChanged().
    GetObject().SetActive(shown);
}

// The home screen slides the tab in by showing its root, which is when the counters and cells catch up.
void GameUITabShopCtrl::OnActiveChanged(bool active)
{
    if (!active)
        return;
    UpdateGoldStatus();
    UpdateHeartStatus();
    UpdateTicketStatus();
    UpdateUIListShopPack();
}

void GameUITabShopCtrl::UpdateUIListShopPack()
{
    if (!IsActive())
        return;
    for (ShopPackUICtrl* cell : _listShopPack)
        cell->UpdateUIPack();
    for (GoldPackUICtrl* cell : _listGoldPack)
        cell->UpdateUIPack();
    // Comes last, so that the layout is worked out from cells already updated.
    RebuildLayout(_listPackLayout);
}

void GameUITabShopCtrl::OpenPopupBuyGold()
{
    GameUIHomeCtrl::Instance()->OpenTabShopGold();
}

void GameUITabShopCtrl::OpenPopupBuyHeart()
{
    PopupBuyHeartCtrl::OpenWhileShort();
}

}
