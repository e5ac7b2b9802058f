/*
 * Runs the daily popup by subscribing to the quest manager and redrawing the tab that is showing
 * whenever the manager calls back. Gifts, milestones and quests each have their own refresh, which
 * updates its notification mark first and fills its cells only while its tab is active. Presses on
 * tabs and on the close button are turned away while stars are flying or the popup is in an
 * action. The subscriptions made on opening are held by index and given back on destruction.
 */
#include "Features/Quest/PopupDailyQuestCtrl.h"

#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/GameManager.h"
#include "Features/Quest/QuestManager.h"
#include "GameUI/GameUIController.h"
#include "GameUI/PopupController.h"

namespace YmoGames::Mivora::inline Quest {

namespace {

// The quests in the order in which the list shows them: ready to claim, under way, done, and last those not yet open.
std::vector<const DailyQuestItemCfModel*> SortedQuests(const QuestManager& quests)
{
    enum Pass { Claimable, InProgress, Claimed, Locked };
    const auto passOf = [&quests](const DailyQuestItemCfModel& quest) {
        // The lock is tested first, so a locked quest goes last even if it is marked as claimed.
        if (quests.IsQuestLocked(quest))
            return Locked;
        if (quests.IsQuestClaimed(quest))
            return Claimed;
        return quests.IsQuestClaimable(quest) ? Claimable : InProgress;
    };
    std::vector<const DailyQuestItemCfModel*> sorted;
    // One pass over the configuration for each state, so quests in the same state keep their
    // configured order. If quest 0 is claimed, 1 under way and 2 ready, the result is 2, 1, 0. The
    // pointers lead into the configuration's own list and hold only as long as that list is
    // unchanged.
    for (const Pass pass : {Claimable, InProgress, Claimed, Locked}) {
        for (const DailyQuestItemCfModel& quest : quests.configModel.listDailyQuestItem) {
            if (passOf(quest) == pass)
                sorted.push_back(&quest);
        }
    }
    return sorted;
}

}

void PopupDailyQuestCtrl::Open(int32_t tab, bool openFromStart)
{
    QuestManager& quests = *QuestManager::Instance();
    _openFromStart = openFromStart;
    starDrop = 0;
    // Each index returned here is kept, as OnDestroy needs it to remove the callback.
    _callbackDailyGiftIndex = quests.AddCallbackDailyGift(*this, [this] { UpdateUIDailyGift(); });
    _callbackDailyQuestTimerIndex = quests.AddCallbackTime(*this, [this] { UpdateUIDailyQuestResetTime(); });
    _callbackDailyQuestRewardIndex = quests.AddCallbackDailyQuestReward(*this, [this] { UpdateUIDailyQuestReward(); });
    _callbackDailyQuestDataIndex = quests.AddCallbackDailyQuestData(*this, [this] { UpdateUIDailyQuestData(); });

    ForceOpenTab(tab == GiftTab || quests.notifyDailyGift ? GiftTab : QuestTab);
    OnTap("btnTabGift", [this] { OpenTab(GiftTab); });
    OnTap("btnTabQuest", [this] { OpenTab(QuestTab); });
    OnTap("btnClose", [this] { ClosePopup(); });
    popupCtrl.Open(PopupAction::OpenScale);
}

void PopupDailyQuestCtrl::OpenTab(int32_t tab)
{
    // A press that comes too early is dropped, not remembered. ForceOpenTab skips this test.
    if (starDrop <= 0 && !popupCtrl.OnAction())
        ForceOpenTab(tab);
}

void PopupDailyQuestCtrl::ForceOpenTab(int32_t tab)
{
    // Any value but GiftTab selects the quests, a negative one too.
    _tabSelected = tab == GiftTab ? GiftTab : QuestTab;
    const bool onGifts = _tabSelected == GiftTab;
    // The tabs are switched before the refreshes below, which look at the active tab to decide
    // what to fill. In the other order the newly opened tab would keep its old contents.
    _tabDailyGift.SetActive(onGifts);
    _tabDailyQuest.SetActive(!onGifts);
    _btnDailyGiftActive.SetOn(onGifts);
    _btnDailyQuestActive.SetOn(!onGifts);
    _txtTitle.textLanguageIndex = onGifts ? TextKey::HP_DailyReward_Title : TextKey::HP_DailyQuest_Title;
    _txtTitle.UpdateTextLanguage();
    UpdateUIDailyGift();
    UpdateUIDailyQuestReward();
    UpdateUIDailyQuestData();
}

// A milestone that waits pays; any other shows what it holds.
void PopupDailyQuestCtrl::ClaimDailyQuestReward(int32_t index)
{
    QuestManager& quests = *QuestManager::Instance();
    const auto& milestones = quests.configModel.listDailyQuestRewardItem;
    // The index must fit both the configuration and the cells on show. The test for a negative
    // index is needed because std::cmp_greater_equal compares true values: -1 is not at or above a
    // size of 3.
    if (popupCtrl.OnAction() || index < 0 || std::cmp_greater_equal(index, milestones.size())
        || std::cmp_greater_equal(index, _listDailyQuestRewardUI.Size()))
        return;
    const DailyQuestRewardItemCfModel& milestone = milestones[index];
    const RewardList rewards = milestone.listRwItem;
    const DailyQuestRewardItemUICtrl& marker = _listDailyQuestRewardUI[index];
    // The manager is asked only if the marker is lit, and its refusal leads to the same
    // information popup as an unlit marker.
    if (!marker.IsClaimable() || !quests.ClaimDailyQuestReward(index))
        return PopupController::Instance()->OpenPopupRewardInfo(rewards, marker.IconPosition(), AnchorPos::Center);
    DeviceManager::Instance()->PlaySound(AudioId::CardRegister);
    GameManager::Instance()->ClaimItem(rewards, CurrencyUsePos::daily_quest);
}

void PopupDailyQuestCtrl::ClosePopup()
{
    if (starDrop > 0 || popupCtrl.OnAction())
        return;
    QuestManager& quests = *QuestManager::Instance();
    // The popup's own callbacks are still registered at this point; they are removed only in
    // OnDestroy.
    quests.InvokeCallbackDailyGift();
    quests.InvokeCallbackDailyQuestReward();
    popupCtrl.Close(PopupAction::CloseScale);
    if (_openFromStart)
        GameUIController::Instance()->OpenPopupStartGame();
}

void PopupDailyQuestCtrl::OnDestroy()
{
    // The manager may already be gone when the popup is destroyed, and then there is nothing to
    // unsubscribe from.
    QuestManager* quests = QuestManager::Instance();
    if (!quests)
        return;
    quests->RemoveCallbackDailyGift(_callbackDailyGiftIndex);
    quests->RemoveCallbackTime(_callbackDailyQuestTimerIndex);
    quests->RemoveCallbackDailyQuestReward(_callbackDailyQuestRewardIndex);
    quests->RemoveCallbackDailyQuestData(_callbackDailyQuestDataIndex);
}

void PopupDailyQuestCtrl::UpdateUIDailyGift()
{
    const QuestManager& quests = *QuestManager::Instance();
    _notifyDailyGift.SetActive(quests.notifyDailyGift);
    if (!_tabDailyGift.IsActiveSelf())
        return;
    const auto& gifts = quests.configModel.listDailyGiftItem;
    _listDailyGiftItemUI.Show(gifts.size());
    // Cells are picked by day and not by loop position, which relies on the numbering from 0
    // without gaps that QuestCfModel::Complaint demands.
    for (const DailyGiftItemCfModel& gift : gifts)
        _listDailyGiftItemUI[gift.day].UpdateUIData(gift);
}

// The bar runs from milestone to milestone in equal steps, so that each marker stands where its points are reached.
void PopupDailyQuestCtrl::UpdateUIDailyQuestReward()
{
    const QuestManager& quests = *QuestManager::Instance();
    _notifyDailyQuest.SetActive(quests.notifyDailyQuest);
    if (!_tabDailyQuest.IsActiveSelf())
        return;
    const int32_t points = quests.dataModel.pointDailyQuest;
    _txtDailyQuestPoint.SetText(std::to_string(points));

    // The bar runs to the last milestone's points, and each chest stands where the bar reaches its own.
    const auto& milestones = quests.configModel.listDailyQuestRewardItem;
    _listDailyQuestRewardUI.Show(milestones.size());
    // The last milestone sets the full length of the bar. Without milestones it is 0, and the test
    // on it below avoids a division by zero.
    const int32_t most = milestones.empty() ? 0 : milestones.back().point;
    int32_t below = 0;
    for (const DailyQuestRewardItemCfModel& milestone : milestones) {
        DailyQuestRewardItemUICtrl& marker = _listDailyQuestRewardUI[milestone.index];
        marker.UpdateUIData(milestone, *this);
        // Each marker is as wide as the points between it and the one before, as a share of the
        // whole: milestones at 20, 50 and 100 get 0.2, 0.3 and 0.5, which together fill the bar.
        const float share = most > 0 ? static_cast<float>(std::max(milestone.point - below, 0)) / most : 0.f;
        marker.GetObject().Get<Widget>()->length[0] = {Length::Mode::ShareOfParent, share};
        // Never falls back, so a milestone below an earlier one gets no width: after 50, one at 30
        // has the share 0 and the next is still measured from 50.
        below = std::max(below, milestone.point);
    }
    _sliderDailyQuestPoint.SetRange(0, static_cast<float>(most));
    _sliderDailyQuestPoint.SetValue(static_cast<float>(points));
}

void PopupDailyQuestCtrl::UpdateUIDailyQuestData()
{
    const QuestManager& quests = *QuestManager::Instance();
    _notifyDailyQuest.SetActive(quests.notifyDailyQuest);
    if (!_tabDailyQuest.IsActiveSelf())
        return;
    const auto sorted = SortedQuests(quests);
    _listDailyQuestItemUI.Show(sorted.size());
    // The row is the place in the sorted order, not the quest's index; the row keeps the quest
    // itself for its claim.
    for (size_t row = 0; row < sorted.size(); ++row)
        _listDailyQuestItemUI[row].UpdateUIData(*sorted[row], *this);
}

// Once a second; a day that has passed gives way to the next one's time.
void PopupDailyQuestCtrl::UpdateUIDailyQuestResetTime()
{
    const int64_t now = Now();
    // The deadline is worked out once and then kept, so later ticks only subtract. The time left
    // in the local day is added to now, which puts the deadline on the same clock as now.
    if (_dailyQuestResetTime == 0) {
        const YmoUtils::LocalTime local = ToLocalTime(now);
        _dailyQuestResetTime = now + (YmoUtils::GetEndOfDayLocal(local) - local).count();
    }
    int64_t left = _dailyQuestResetTime - now;
    // Exactly 0 is still shown as time left. One past the deadline gives -1: the reset to 0 makes
    // the repeated call work out a new deadline, and without it the call would meet the old one
    // again.
    if (left < 0) {
        _dailyQuestResetTime = 0;
        return UpdateUIDailyQuestResetTime();
    }
    _txtDailyQuestResetTime.UpdateTextLanguage(
        {"<color=green>" + YmoUtils::FormatTimeDayHourOrHourMinuteOrMinuteSecond(left) + "</color>"});
}

}
