/*
 * Shows one quest of the day in a list row and turns a press on its claim button into quest
 * points. A refresh stores the quest and its popup, then derives lock, progress and buttons from
 * the quest manager. A claim is registered with the manager first, and only then are the points
 * split over flying stars, each of which credits its share when it lands. The popup's star count
 * ties the two ends together.
 */
#include "Features/Quest/DailyQuestItemUICtrl.h"

#include "BaseGame/Device/DeviceManager.h"
#include "Engine/UI/Button.h"
#include "Features/Quest/PopupDailyQuestCtrl.h"
#include "Features/Quest/QuestManager.h"
#include "GameUI/DropItemController.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Mivora::inline Quest {

void DailyQuestItemUICtrl::OnCreate()
{
    _btnClaim.Get<Button>()->onClick.Add(*this, [this] { ClaimReward(); });
}

void DailyQuestItemUICtrl::UpdateUIData(const DailyQuestItemCfModel& quest, PopupDailyQuestCtrl& popup)
{
    const QuestManager& quests = *QuestManager::Instance();
    _popup = &popup;
    _config = quest;
    GetObject().name = fmt::format("quest{}", quest.index);
    _btnClaim.name = fmt::format("btnClaimQuest{}", quest.index);

    const int32_t counter = quests.GetQuestCounter(quest);
    const bool locked = quests.IsQuestLocked(quest);
    const bool claimed = quests.IsQuestClaimed(quest);
    _txtPoint.SetText(std::to_string(quest.point));
    // A Login quest passes 0 here, whatever its target, to get the name without a number.
    _txtName.SetText(QuestCfModel::GetQuestName(quest.type, quest.type == QuestType::Login ? 0 : quest.target));
    _txtLockName.SetText(_txtName.GetText());
    _sliderCounter.SetRange(0, static_cast<float>(quest.target));

    _objLock.SetActive(locked);
    _txtLevelUnlock.UpdateTextLanguage({std::to_string(TutorialManager::Instance()->GetLevelUnlockQuest(quest.type))});
    _iconClaimed.SetActive(claimed && !locked);
    _btnClaim.SetActive(!claimed && !locked && counter >= quest.target);
    // Must follow the line above, whose result it reads: an open, unclaimed quest shows either the
    // claim button or this one.
    _btnGo.SetActive(!claimed && !locked && !_btnClaim.IsActiveSelf());

    // A locked quest reads 0 whatever was counted, and a counter past the target is capped: 7
    // towards 5 reads 5/5.
    const int32_t shown = locked ? 0 : std::min(counter, quest.target);
    _txtCounter.SetText(fmt::format("{}/{}", shown, quest.target));
    _sliderCounter.SetValue(static_cast<float>(shown));
}

// The quest is claimed at once, and its points arrive with the stars. Points still in the air when the day ends
// belong to that day, which is over: they count for nothing in the next one.
void DailyQuestItemUICtrl::ClaimReward()
{
    if (!_btnClaim.IsActiveSelf() || !_popup)
        return;
    // The claim sorts the rows again, so this row may show another quest by the time it returns.
    const DailyQuestItemCfModel quest = _config;
    PopupDailyQuestCtrl& popup = *_popup;
    QuestManager& quests = *QuestManager::Instance();
    // A refused claim ends here, before the sound and the stars.
    if (!quests.ClaimDailyQuest(quest.index))
        return;

    DeviceManager::Instance()->PlaySound(AudioId::TicketCollect);
    // Taken at the claim, not at the landing, because the day may change while the stars fly.
    const LocalDay earnedOn = quests.QuestDay();
    const Vec3 target = popup.iconDailyQuestPoint.WorldPosition();
    // The division rounds down and the last star makes up the rest: 23 points give four stars of 4
    // and a last one of 7. With 3 points the first four carry 0 and the last carries 3.
    const int32_t part = quest.point / StarCount;
    for (int32_t star = 0; star < StarCount; ++star) {
        const int32_t share = star + 1 < StarCount ? part : quest.point - (StarCount - 1) * part;
        // Counted before the drop starts, so that the popup holds its tabs and close button until
        // each landing has taken its one back.
        ++popup.starDrop;
        DropItemController::Instance()->DropItem(quests.configModel.iconQuestPoint, target, AudioId::HeartDrop,
                                                 DropItemController::Stagger * star,
                                                 [self = Handle(&popup), share, earnedOn] {
                                                     // The points go to the manager whether or not the
                                                     // popup still exists; only the star count needs it.
                                                     QuestManager::Instance()->ChangeDailyQuestPoint(share, earnedOn);
                                                     if (self)
                                                         --self->starDrop;
                                                 });
    }
}

}
