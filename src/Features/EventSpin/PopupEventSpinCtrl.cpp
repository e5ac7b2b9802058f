/*
 * Runs the popup around the turn itself: Open picks the wheel tab, subscribes to the changes of
 * gold, time, tickets, packs and quests, sets up the cells and wires the buttons. From then on the
 * callbacks drive the updates. Those for tickets, packs, quests and points refresh the
 * notification marks even when their tab is hidden, while cells are redrawn on the visible tab.
 * Each OpenTab method therefore shows its tab first and updates it afterwards. While
 * _spinRouletteOnRunning is set, tabs cannot be changed and ClosePopup does nothing.
 */
#include "Features/EventSpin/PopupEventSpinCtrl.h"

#include "BaseGame/Common/LocalClock.h"
#include "Engine/Tween/Tweens.h"
#include "Features/Currency/CurrencyManager.h"
#include "Features/EventSpin/EventSpinManager.h"

namespace YmoGames::Mivora::inline EventSpin {

namespace {

constexpr float TabFadeTime = 0.25f;

EventSpinManager& Wheel()
{
    return *EventSpinManager::Instance();
}

}

void PopupEventSpinCtrl::Open()
{
    EventSpinManager& wheel = Wheel();
    // The updates below ask IsShown, so a tab has to be chosen before the first callback can run.
    ShowTab(Tab::Spin);
    CurrencyManager::Instance()->AddCallbackChangeGold(*this, [this] { UpdateGoldStatus(); });
    // Set before the time callback is added: with _refreshTime still 0 the time left would be
    // negative and UpdateRefreshTime would close the popup.
    _refreshTime = EventSpinManager::EndOfSeason(Now());
    wheel.AddCallbackTime(*this, [this] { UpdateRefreshTime(); });
    wheel.AddCallbackSpin(*this, [this] { UpdateSpinTicketTabShop(); });
    InitShopPackTabShop();
    wheel.AddCallbackShopPack(*this, [this] { UpdateShopPackTabShop(); });
    wheel.AddCallbackSpin(*this, [this] { UpdateSpinTicketTabSpin(); });
    InitSpinRewardTabSpin();
    // A routine, because it has to wait for the end of a frame; it adds the reward point callback
    // itself, as its last step.
    StartRoutine(InitRewardPointTabSpin());
    _tickSkipAnim.SetActive(wheel.dataModel.skipAnim);
    wheel.AddCallbackSpin(*this, [this] { UpdateSpinTicketTabQuest(); });
    // The cells are counted out before the quest callback is added, since UpdateListQuestTabQuest
    // writes to them by number.
    InitListQuestTabQuest();
    wheel.AddCallbackQuest(*this, [this] { UpdateListQuestTabQuest(); });

    OnTap("btnClose", [this] { ClosePopup(); });
    OnTap("btnTabShop", [this] { OpenTabShop(); });
    OnTap("btnTabSpin", [this] { OpenTabSpin(); });
    OnTap("btnTabQuest", [this] { OpenTabQuest(); });
    OnTap("btnSpinTicketActive", [this] { SpinRoulette(); });
    OnTap("btnSkipAnim", [this] { SetSkipAnim(); });
    popupCtrl.OpenScale();
}

void PopupEventSpinCtrl::ClosePopup()
{
    // A turn holds the popup open against the close button; UpdateRefreshTime closes it without
    // asking here.
    if (!popupCtrl.OnAction() && !_spinRouletteOnRunning)
        popupCtrl.CloseScale();
}

void PopupEventSpinCtrl::OpenTabShop()
{
    if (IsShown(Tab::Shop) || _spinRouletteOnRunning)
        return;
    // Shown first, since UpdateShopPackTabShop returns early for a hidden tab. The panel then
    // starts transparent and fades in.
    ShowTab(Tab::Shop);
    UpdateSpinTicketTabShop();
    UpdateShopPackTabShop();
    _tabShop.alpha = 0;
    FadeTo(_tabShop, 1, TabFadeTime);
}

void PopupEventSpinCtrl::OpenTabSpin()
{
    // A second tap on the open tab would otherwise restart its fade.
    if (IsShown(Tab::Spin) || _spinRouletteOnRunning)
        return;
    ShowTab(Tab::Spin);
    UpdateSpinTicketTabSpin();
    UpdateRewardPointTabSpin();
    tabSpin.alpha = 0;
    FadeTo(tabSpin, 1, TabFadeTime);
}

void PopupEventSpinCtrl::OpenTabQuest()
{
    if (IsShown(Tab::Quest) || _spinRouletteOnRunning)
        return;
    ShowTab(Tab::Quest);
    UpdateSpinTicketTabQuest();
    UpdateListQuestTabQuest();
    _tabQuest.alpha = 0;
    FadeTo(_tabQuest, 1, TabFadeTime);
}

void PopupEventSpinCtrl::ShowTab(Tab tab)
{
    _tabShop.SetVisible(tab == Tab::Shop);
    tabSpin.SetVisible(tab == Tab::Spin);
    _tabQuest.SetVisible(tab == Tab::Quest);
    _btnShopActive.SetOn(tab == Tab::Shop);
    _btnSpinActive.SetOn(tab == Tab::Spin);
    _btnQuestActive.SetOn(tab == Tab::Quest);
}

// No field keeps the current tab: the panel's own active flag answers, so what ShowTab has set is
// what counts.
bool PopupEventSpinCtrl::IsShown(Tab tab) const
{
    switch (tab) {
    case Tab::Shop: return _tabShop.GetObject().IsActiveSelf();
    case Tab::Spin: return tabSpin.GetObject().IsActiveSelf();
    default: return _tabQuest.GetObject().IsActiveSelf();
    }
}

void PopupEventSpinCtrl::UpdateNotify()
{
    const EventSpinManager& wheel = Wheel();
    _notifyShop.SetActive(wheel.hasNotifyShop);
    _notifySpin.SetActive(wheel.hasNotifySpin);
    _notifyQuest.SetActive(wheel.hasNotifyQuest);
}

void PopupEventSpinCtrl::UpdateGoldStatus()
{
    _txtCurGold.SetText(YmoUtils::FormatGoldStatus(CurrencyManager::Instance()->dataModel.gold));
}

// At the end of the month the season is over, also in the middle of a turn, whose prize is paid all the same.
void PopupEventSpinCtrl::UpdateRefreshTime()
{
    // At exactly zero the text is still shown; the popup closes from the first second past the
    // end.
    const int64_t left = _refreshTime - Now();
    if (left < 0)
        return popupCtrl.CloseScale();
    _txtRefreshTime.SetText("Refresh Timer: <color=green>" + YmoUtils::FormatTimeDayHourOrHourMinuteOrMinuteSecond(left)
                            + "</color>");
}

void PopupEventSpinCtrl::UpdateSpinTicketTabShop()
{
    UpdateNotify();
    _txtSpinTicket.SetText(fmt::format("x{}", Wheel().dataModel.spinTicket));
}

void PopupEventSpinCtrl::UpdateShopPackTabShop()
{
    UpdateNotify();
    if (!IsShown(Tab::Shop))
        return;
    // The cells were given their packs in InitShopPackTabShop, so a refresh passes none.
    for (size_t cell = 0; cell < _listShopPack.Size(); ++cell)
        _listShopPack[cell].UpdateUIData();
}

void PopupEventSpinCtrl::UpdateSpinTicketTabSpin()
{
    UpdateNotify();
    const int32_t tickets = Wheel().dataModel.spinTicket;
    _txtSpinTicket.SetText(fmt::format("x{}", tickets));
    if (!IsShown(Tab::Spin))
        return;
    // With 3 tickets the spin button shows, with 0 the notice, and during a turn neither.
    // SpinEndRotateCallback clears the flag before it calls here, which brings one of them back.
    _btnSpinTicketActive.SetActive(tickets > 0 && !_spinRouletteOnRunning);
    _objNoTicket.SetActive(tickets < 1 && !_spinRouletteOnRunning);
    _txtSpinTicketTabSpin.SetText(fmt::format("x{}", tickets));
}

void PopupEventSpinCtrl::UpdateRewardPointTabSpin()
{
    UpdateNotify();
    // Points and cells may go stale while the tab is hidden; OpenTabSpin calls this again to catch
    // up.
    if (!IsShown(Tab::Spin))
        return;
    _txtRewardPoint.SetText(fmt::format("{}", Wheel().dataModel.rewardPoint));
    for (size_t cell = 0; cell < _listRewardPoint.Size(); ++cell)
        _listRewardPoint[cell].UpdateUIData();
    UpdateSliderRewardPoint();
}

void PopupEventSpinCtrl::UpdateSpinTicketTabQuest()
{
    UpdateNotify();
    if (IsShown(Tab::Quest))
        _txtSpinTicket.SetText(fmt::format("x{}", Wheel().dataModel.spinTicket));
}

// Quests that can be claimed come first, then those under way, and the complete ones last.
void PopupEventSpinCtrl::UpdateListQuestTabQuest()
{
    UpdateNotify();
    if (!IsShown(Tab::Quest))
        return;
    const EventSpinManager& wheel = Wheel();
    const auto rank = [&wheel](const EventQuestCfModel& quest) {
        return wheel.IsQuestClaimable(quest) ? 0 : wheel.IsQuestComplete(quest) ? 2 : 1;
    };
    size_t cell = 0;
    // Each quest has one rank and so lands in one pass, which fills as many cells as there are
    // quests. Within a rank the configured order stays: quests ranked 2, 0, 1, 0 go to cells 3, 0,
    // 2, 1. A cell may get a different quest on each update.
    for (int pass = 0; pass < 3; ++pass) {
        for (const EventQuestCfModel& quest : wheel.configModel.listQuest) {
            if (rank(quest) == pass)
                _listQuestItem[cell++].UpdateUIData(&quest);
        }
    }
}

void PopupEventSpinCtrl::InitShopPackTabShop()
{
    const auto& packs = Wheel().configModel.listShopPack;
    _listShopPack.Show(packs.size());
    for (size_t cell = 0; cell < packs.size(); ++cell)
        _listShopPack[cell].UpdateUIData(&packs[cell]);
}

void PopupEventSpinCtrl::InitListQuestTabQuest()
{
    // This sets just the number of cells; they get their quests in UpdateListQuestTabQuest, once
    // the tab is shown.
    _listQuestItem.Show(Wheel().configModel.listQuest.size());
}

}
