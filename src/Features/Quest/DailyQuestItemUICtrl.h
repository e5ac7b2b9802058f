#pragma once

#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"
#include "Engine/UI/Slider.h"
#include "Features/Quest/QuestCfModel.h"

namespace YmoGames::Mivora::inline Quest {

class PopupDailyQuestCtrl;

// One quest of the day: what to do, how far the player has come, and its points to claim once it is done.
class DailyQuestItemUICtrl final : public Component {
public:
    using Component::Component;

    // Stars fly in this many parts, the last one taking what the others leave.
    static constexpr int32_t StarCount = 5;

    void UpdateUIData(const DailyQuestItemCfModel& quest, PopupDailyQuestCtrl& popup);
    void ClaimReward();

private:
    void OnCreate() override;

    Text& _txtPoint = Bind<Text>("txtPoint");
    Text& _txtName = Bind<Text>("txtName");
    Text& _txtCounter = Bind<Text>("txtCounter");
    Slider& _sliderCounter = Bind<Slider>("sliderCounter");
    Object& _objLock = Bind("objLock");
    Text& _txtLockName = Bind<Text>("txtLockName");
    LocalizationTextItemUICtrl& _txtLevelUnlock = Bind<LocalizationTextItemUICtrl>("txtLevelUnlock");
    Object& _btnGo = Bind("btnGo");
    Object& _btnClaim = Bind("btnClaim");
    Object& _iconClaimed = Bind("iconClaimed");
    PopupDailyQuestCtrl* _popup = nullptr;
    DailyQuestItemCfModel _config;
};

}
