#pragma once

#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Features/EventSpin/EventSpinCfModel.h"

namespace YmoGames::Mivora::inline EventSpin {

// An event quest: the step that it is on, the count towards it, and the tickets that the step pays.
class EventSpinQuestItemCtrl final : public Component {
public:
    using Component::Component;

    // With a quest the cell shows that one from now on; without, it shows its progress anew.
    void UpdateUIData(const EventQuestCfModel* config = nullptr);
    void ClaimReward();
    // The quests are done by playing; the button only says that this one is under way.
    void GoToQuest() {}

private:
    void OnCreate() override;

    Text& _txtTicket = Bind<Text>("txtTicket");
    Text& _txtName = Bind<Text>("txtName");
    Text& _txtCounter = Bind<Text>("txtCounter");
    Slider& _sliderCounter = Bind<Slider>("sliderCounter");
    Object& _btnGo = Bind("btnGo");
    Object& _btnClaim = Bind("btnClaim");
    Object& _iconClaimed = Bind("iconClaimed");
    int32_t _numbTicketReward = 0;
    EventQuestCfModel _config;
};

}
