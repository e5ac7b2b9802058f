/*
 * Fills the cell of one gift day from its configuration and the quest manager's state, and pays
 * that day's rewards when the cell is pressed. Each refresh keeps its own copy of the gift and
 * sets the frames; a press then works from that copy and from the claim frame, so a refresh must
 * come before a press can do anything useful.
 */
#include "Features/Quest/DailyGiftItemUICtrl.h"

#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/GameManager.h"
#include "Engine/UI/Button.h"
#include "Features/EventSpin/EventSpinManager.h"
#include "Features/Quest/QuestManager.h"

namespace YmoGames::Mivora::inline Quest {

void DailyGiftItemUICtrl::OnCreate()
{
    Sibling<Button>().onClick.Add(*this, [this] { ClaimReward(); });
}

void DailyGiftItemUICtrl::UpdateUIData(const DailyGiftItemCfModel& gift)
{
    const QuestManager& quests = *QuestManager::Instance();
    _config = gift;
    GetObject().name = fmt::format("giftDay{}", gift.day);
    // Days count from 0 but the label counts from 1: day 0 reads as 1.
    _txtDay.UpdateTextLanguage({std::to_string(gift.day + 1)});

    _listRwItemUI.Show(gift.listRwItem.size());
    for (size_t cell = 0; cell < _listRwItemUI.Size(); ++cell)
        _listRwItemUI[cell].SetData(gift.listRwItem[cell]);

    const bool claimed = quests.IsGiftClaimed(gift.day);
    _frameClaimed.SetActive(claimed);
    _frameActive.SetActive(quests.IsGiftClaimable(gift.day));
    _frameToday.SetActive(!claimed && gift.day == quests.GiftCycleDay());
    _frameLater.SetActive(gift.day > quests.GiftCycleDay());
    // With seven days counted from 0, this is day 6.
    _frameFinal.SetActive(gift.day == QuestCfModel::GiftCycleDays - 1);
}

// A day that is not open, or already claimed, takes no press.
void DailyGiftItemUICtrl::ClaimReward()
{
    // An unlit claim frame stops the press before the manager is asked. Nothing below runs unless
    // the manager accepts the claim.
    if (!_frameActive.IsActiveSelf() || !QuestManager::Instance()->ClaimDailyGift(_config.day))
        return;
    DeviceManager::Instance()->PlaySound(AudioId::CardRegister);
    GameManager::Instance()->ClaimItem(_config.listRwItem, CurrencyUsePos::daily_quest);
    QuestManager::Instance()->ChangeDailyQuestCounter(QuestType::Login, 1);
    EventSpinManager::Instance()->ChangeQuestCounter(QuestType::Login, 1);
}

}
