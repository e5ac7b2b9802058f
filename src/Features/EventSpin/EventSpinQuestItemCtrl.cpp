/*
 * Draws one quest cell from its own copy of the quest's configuration and the manager's progress,
 * and claims the reward of a step once it is reached. UpdateUIData has to be given a quest before
 * any call without one, because later refreshes take the step, target and tickets from that copy.
 * ClaimReward books the claim with the manager, adds the tickets and draws the cell anew.
 */
#include "Features/EventSpin/EventSpinQuestItemCtrl.h"

#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/GameManager.h"
#include "Engine/UI/Button.h"
#include "Features/EventSpin/EventSpinManager.h"
#include "Features/Quest/QuestCfModel.h"

namespace YmoGames::Mivora::inline EventSpin {

void EventSpinQuestItemCtrl::OnCreate()
{
    _btnGo.Get<Button>()->onClick.Add(*this, [this] { GoToQuest(); });
    _btnClaim.Get<Button>()->onClick.Add(*this, [this] { ClaimReward(); });
}

void EventSpinQuestItemCtrl::UpdateUIData(const EventQuestCfModel* config)
{
    if (config) {
        _config = *config;
        GetObject().name = fmt::format("quest{}", _config.index);
        _btnClaim.name = fmt::format("btnClaim{}", _config.index);
    }

    const EventSpinManager& wheel = *EventSpinManager::Instance();
    const bool complete = wheel.IsQuestComplete(_config);
    // A complete quest goes on showing its last step.
    const size_t step = complete ? _config.listTarget.size() - 1 : static_cast<size_t>(wheel.QuestStep(_config));
    // The lists are indexed directly, so both need an entry for this step. With targets 5 and 10,
    // a count of 7 on step 0 reads 7/5, fills the slider at 5 and shows the claim button.
    const int32_t target = _config.listTarget[step];
    const int32_t counter = wheel.dataModel.listQuestCounter[_config.index];
    _numbTicketReward = _config.listTicket[step];

    _txtTicket.SetText(fmt::format("x{}", _numbTicketReward));
    _txtName.SetText(QuestCfModel::GetQuestName(_config.type, target));
    _txtCounter.SetText(fmt::format("{}/{}", counter, target));
    _sliderCounter.SetRange(0, static_cast<float>(target));
    _sliderCounter.SetValue(static_cast<float>(std::min(counter, target)));
    _iconClaimed.SetActive(complete);
    _btnClaim.SetActive(!complete && counter >= target);
    _btnGo.SetActive(!complete && counter < target);
}

void EventSpinQuestItemCtrl::ClaimReward()
{
    // A tap that arrives once the button is hidden claims nothing.
    if (!_btnClaim.IsActiveSelf())
        return;
    DeviceManager::Instance()->PlaySound(AudioId::CardRegister);
    if (EventSpinManager::Instance()->ClaimQuestReward(_config.index))
        GameManager::Instance()->ClaimItem({{ItemType::EventSpinSpinTicket, _numbTicketReward}},
                                           CurrencyUsePos::event_spin);
    UpdateUIData();
}

}
