#pragma once

#include "BaseGame/Common/CellList.h"
#include "BaseGame/Common/Popup.h"
#include "BaseGame/Common/Singleton.h"
#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Features/Quest/DailyGiftItemUICtrl.h"
#include "Features/Quest/DailyQuestItemUICtrl.h"
#include "Features/Quest/DailyQuestRewardItemUICtrl.h"

namespace YmoGames::Mivora::inline Quest {

// The daily popup: the gift week on one tab, and on the other the day's quests under their point bar and milestones.
class PopupDailyQuestCtrl final : public Singleton<PopupDailyQuestCtrl, Popup> {
public:
    using Singleton::Singleton;

    enum Tab : int32_t { GiftTab = 0, QuestTab = 1 };

    // A tab below 0 opens on the gifts while one is waiting, else on the quests. From the start of play, closing
    // leads on to the next popup of the day.
    void Open(int32_t tab, bool openFromStart);
    void OpenTab(int32_t tab);
    void ForceOpenTab(int32_t tab);
    void ClaimDailyQuestReward(int32_t index);
    void ClosePopup();

    int32_t TabSelected() const { return _tabSelected; }

    Object& iconDailyQuestPoint = Bind("iconDailyQuestPoint");
    // Quest-point stars still in the air. Tabs and the close button wait for them.
    int32_t starDrop = 0;

private:
    void OnDestroy() override;

    void UpdateUIDailyGift();
    void UpdateUIDailyQuestReward();
    void UpdateUIDailyQuestData();
    void UpdateUIDailyQuestResetTime();

    CellList<DailyGiftItemUICtrl> _listDailyGiftItemUI{Bind<DailyGiftItemUICtrl>("giftDay")};
    Text& _txtDailyQuestPoint = Bind<Text>("txtDailyQuestPoint");
    Slider& _sliderDailyQuestPoint = Bind<Slider>("sliderDailyQuestPoint");
    CellList<DailyQuestRewardItemUICtrl> _listDailyQuestRewardUI{Bind<DailyQuestRewardItemUICtrl>("milestone")};
    CellList<DailyQuestItemUICtrl> _listDailyQuestItemUI{Bind<DailyQuestItemUICtrl>("quest")};
    LocalizationTextItemUICtrl& _txtDailyQuestResetTime = Bind<LocalizationTextItemUICtrl>("txtDailyQuestResetTime");
    Object& _tabDailyGift = Bind("tabDailyGift");
    Object& _tabDailyQuest = Bind("tabDailyQuest");
    Toggle& _btnDailyGiftActive = Bind<Toggle>("btnTabGift");
    Toggle& _btnDailyQuestActive = Bind<Toggle>("btnTabQuest");
    Object& _notifyDailyGift = Bind("notifyDailyGift");
    Object& _notifyDailyQuest = Bind("notifyDailyQuest");
    LocalizationTextItemUICtrl& _txtTitle = Bind<LocalizationTextItemUICtrl>("txtTitle");

    int32_t _tabSelected = GiftTab;
    bool _openFromStart = false;
    // The end of the local day; 0 until it is worked out.
    int64_t _dailyQuestResetTime = 0;
    int _callbackDailyGiftIndex = -1;
    int _callbackDailyQuestTimerIndex = -1;
    int _callbackDailyQuestRewardIndex = -1;
    int _callbackDailyQuestDataIndex = -1;
};

}
