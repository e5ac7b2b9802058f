#pragma once

#include "BaseGame/Common/CellList.h"
#include "BaseGame/Common/Popup.h"
#include "BaseGame/Common/Singleton.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Features/EventSpin/EventRewardPointItemCtrl.h"
#include "Features/EventSpin/EventShopPackItemUICtrl.h"
#include "Features/EventSpin/EventSpinQuestItemCtrl.h"

#include <optional>

namespace YmoGames::Mivora::inline EventSpin {

// The event wheel, on three tabs: the shop of packs with tickets, the wheel with its point track, and the quests.
// A turn of the wheel holds the popup until its prize is paid.
class PopupEventSpinCtrl final : public Singleton<PopupEventSpinCtrl, Popup> {
public:
    using Singleton::Singleton;

    Object& iconGoldStatus = Bind("iconGoldStatus");
    Object& iconSpinTicket = Bind("iconSpinTicket");
    Object& iconRewardPoint = Bind("iconRewardPoint");
    Widget& tabSpin = Bind<Widget>("tabSpin");

    void Open();
    void ClosePopup();
    void OpenTabShop();
    void OpenTabSpin();
    void OpenTabQuest();
    void SpinRoulette();
    void SetSkipAnim();

    bool IsSpinning() const { return _spinRouletteOnRunning; }

private:
    enum class Tab { Shop, Spin, Quest };

    void OnPause(bool paused) override;
    void OnDestroy() override;

    void ShowTab(Tab tab);
    bool IsShown(Tab tab) const;
    void UpdateNotify();
    void UpdateGoldStatus();
    void UpdateRefreshTime();
    void UpdateSpinTicketTabShop();
    void UpdateShopPackTabShop();
    void UpdateSpinTicketTabSpin();
    void UpdateRewardPointTabSpin();
    void UpdateSpinTicketTabQuest();
    void UpdateListQuestTabQuest();

    void InitShopPackTabShop();
    void InitSpinRewardTabSpin();
    Routine InitRewardPointTabSpin();
    void InitListQuestTabQuest();
    void UpdateSliderRewardPoint();

    // Where the wheel stops so that the slot of that prize stands under the pointer, turning forward only.
    float StopAngleFor(int32_t slot, int fullTurns) const;
    void SpinEndRotateCallback();
    // Pays the prize of the turn, once, whether the turn ends, the game goes away or the popup is closed under it.
    void PayPrize(bool showDrop);

    Widget& _tabShop = Bind<Widget>("tabShop");
    Widget& _tabQuest = Bind<Widget>("tabQuest");
    Toggle& _btnShopActive = Bind<Toggle>("btnTabShop");
    Toggle& _btnSpinActive = Bind<Toggle>("btnTabSpin");
    Toggle& _btnQuestActive = Bind<Toggle>("btnTabQuest");
    Object& _notifyShop = Bind("notifyShop");
    Object& _notifySpin = Bind("notifySpin");
    Object& _notifyQuest = Bind("notifyQuest");
    Text& _txtCurGold = Bind<Text>("txtCurGold");
    Text& _txtSpinTicket = Bind<Text>("txtSpinTicket");
    Text& _txtRefreshTime = Bind<Text>("txtRefreshTime");

    CellList<EventShopPackItemUICtrl> _listShopPack{Bind<EventShopPackItemUICtrl>("pack")};

    Object& _spinWheelRoulette = Bind("spinWheelRoulette");
    std::vector<RewardItemUICtrl*> _listSpinRwItem;
    Object& _btnSpinTicketActive = Bind("btnSpinTicketActive");
    Object& _objNoTicket = Bind("objNoTicket");
    Text& _txtSpinTicketTabSpin = Bind<Text>("txtSpinTicketTabSpin");
    Object& _tickSkipAnim = Bind("tickSkipAnim");
    Text& _txtRewardPoint = Bind<Text>("txtRewardPoint");
    Slider& _sliderRewardPoint = Bind<Slider>("sliderRewardPoint");
    ScrollView& _listRewardPointFullLayout = Bind<ScrollView>("listRewardPointFullLayout");
    CellList<EventRewardPointItemCtrl> _listRewardPoint{Bind<EventRewardPointItemCtrl>("milestone")};

    CellList<EventSpinQuestItemCtrl> _listQuestItem{Bind<EventSpinQuestItemCtrl>("quest")};

    bool _spinRouletteOnRunning = false;
    std::optional<RewardItemDbModel> _pendingPrize;
    // The end of the month, in Unix seconds.
    int64_t _refreshTime = 0;
};

}
