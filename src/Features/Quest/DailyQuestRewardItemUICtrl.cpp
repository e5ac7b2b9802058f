/*
 * Shows one milestone's points and state, and passes a press on its icon to the popup, which
 * decides whether to pay or only to show the contents.
 */
#include "Features/Quest/DailyQuestRewardItemUICtrl.h"

#include "Engine/UI/Button.h"
#include "Features/Quest/PopupDailyQuestCtrl.h"
#include "Features/Quest/QuestManager.h"

namespace YmoGames::Mivora::inline Quest {

void DailyQuestRewardItemUICtrl::OnCreate()
{
    _iconReward.Get<Button>()->onClick.Add(*this, [this] {
        // Until the first refresh has set the popup, a press does nothing.
        if (_popup)
            _popup->ClaimDailyQuestReward(_index);
    });
}

void DailyQuestRewardItemUICtrl::UpdateUIData(const DailyQuestRewardItemCfModel& milestone, PopupDailyQuestCtrl& popup)
{
    const QuestManager& quests = *QuestManager::Instance();
    _popup = &popup;
    _index = milestone.index;
    GetObject().name = fmt::format("milestone{}", milestone.index);
    _iconReward.name = fmt::format("btnMilestone{}", milestone.index);
    _txtPoint.SetText(std::to_string(milestone.point));
    // More than decoration: the popup reads this mark back through IsClaimable before it claims.
    _objNotify.SetActive(quests.IsMilestoneClaimable(milestone));
    _objClaimed.SetActive(quests.IsMilestoneClaimed(milestone));
}

}
