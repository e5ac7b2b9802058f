/*
 * Shows the special packs of the current cycle, highlights the next one to take and counts down to
 * the next cycle. ShopManager drives it after Open: its timer callback refreshes the countdown,
 * and its purchase callback refreshes the cells, also when a cycle starts over. Each refresh moves
 * the view to the highlighted pack unless the popup is animating.
 */
#include "Features/Shop/PopupShopSpecialCtrl.h"

#include "BaseGame/Common/Utililities/YmoUtils.h"
#include "Engine/UI/Layout.h"
#include "Features/Shop/ShopManager.h"
#include "GameUI/GameUIController.h"

namespace YmoGames::Mivora::inline Shop {

namespace {

constexpr float ScrollTime = 0.5f;

}

void PopupShopSpecialCtrl::Open(bool openFromStart)
{
    ShopManager& shop = *ShopManager::Instance();
    shop.specialShop = *this;
    _openFromStart = openFromStart;
    _refreshTime = shop.dataModel.specialPackStartTime + ShopManager::SpecialPackCycle;

    const std::vector<ShopPackCfModel>& packs = shop.configModel.listSpecialPack;
    _listPackUI.Show(packs.size());
    for (const ShopPackCfModel& pack : packs) {
        // The cast turns a negative index into a huge one, so this single test rejects both ends
        // of the range.
        if (static_cast<size_t>(pack.index) < packs.size())
            _listPackUI[pack.index].InitUIData(pack);
    }
    RebuildLayout(GetObject());

    shop.AddCallbackTimerPack(*this, [this] { UpdateUITime(); });
    shop.AddCallbackBuyShopPack(*this, [this] { UpdateUIPack(); });
    OnTap("btnClose", [this] { ClosePopup(); });
    // The refresh is passed as the opening's callback because UpdateUIPack leaves the view alone
    // while the popup animates.
    popupCtrl.Open(PopupAction::OpenScale, [this] { UpdateUIPack(); });
}

void PopupShopSpecialCtrl::UpdateUITime()
{
    int64_t left = _refreshTime - Now();
    // ShopManager starts a run-out cycle over before it runs the timer callbacks, so the start
    // time read here is already the new one. The countdown thus goes from 1 second back to 259200.
    if (left < 1) {
        _refreshTime = ShopManager::Instance()->dataModel.specialPackStartTime + ShopManager::SpecialPackCycle;
        left = _refreshTime - Now();
    }
    _txtRefreshTime.UpdateTextLanguage(
        {fmt::format("<color=green>{}</color>", YmoUtils::FormatTimeDayHourOrHourMinuteOrMinuteSecond(left))});
}

// The highlight sits on the first pack not yet taken, so the packs of a cycle go strictly from the top.
void PopupShopSpecialCtrl::UpdateUIPack()
{
    int32_t current = -1;
    for (size_t i = 0; i < _listPackUI.Size(); ++i) {
        SpecialPackUICtrl& cell = _listPackUI[i];
        cell.UpdateUIData();
        const ShopPackCfModel* pack = cell.PackConfig();
        // With flags true, true, false, false only the third cell is highlighted, since current is
        // then 2 and no longer negative.
        const bool isNext =
            current < 0 && pack && !ShopManager::Instance()->dataModel.listSpecialPackStatus[pack->index];
        cell.SetHighLight(isNext);
        if (isNext)
            current = static_cast<int32_t>(i);
    }
    if (!popupCtrl.OnAction())
        MoveViewToCurPack(current);
}

void PopupShopSpecialCtrl::MoveViewToCurPack(int32_t itemIndex)
{
    if (_listPackUI.Size() == 0)
        return;
    const size_t last = _listPackUI.Size() - 1;
    // Once all packs are taken the index is -1, and the view goes to the last cell.
    const size_t target = itemIndex < 0 || static_cast<size_t>(itemIndex) > last ? last : itemIndex;
    // The pack above the current one stays in sight, to show where the cycle has got to.
    const float above = _listPackUI[0].GetObject().Get<Widget>()->Size().y;
    _packViewLayout.GlideTo(_packViewLayout.OffsetOf(_listPackUI[target].GetObject()) - above, ScrollTime);
}

void PopupShopSpecialCtrl::ClosePopup()
{
    if (popupCtrl.OnAction())
        return;
    popupCtrl.CloseScale();
    if (_openFromStart)
        GameUIController::Instance()->OpenPopupStartGame();
}

}
