#pragma once

#include "BaseGame/Common/CellList.h"
#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"
#include "Features/Quest/QuestCfModel.h"
#include "GameUI/Common/RewardItemUICtrl.h"

namespace YmoGames::Mivora::inline Quest {

// One day of the gift week: its rewards, lit while it can be claimed, ticked once it has been.
class DailyGiftItemUICtrl final : public Component {
public:
    using Component::Component;

    void UpdateUIData(const DailyGiftItemCfModel& gift);
    void ClaimReward();

private:
    void OnCreate() override;

    LocalizationTextItemUICtrl& _txtDay = Bind<LocalizationTextItemUICtrl>("txtDay");
    CellList<RewardItemUICtrl> _listRwItemUI{Bind<RewardItemUICtrl>("rwGift")};
    Object& _frameActive = Bind("frameActive");
    Object& _frameToday = Bind("frameToday");
    Object& _frameClaimed = Bind("frameClaimed");
    Object& _frameLater = Bind("frameLater");
    Object& _frameFinal = Bind("frameFinal");
    DailyGiftItemCfModel _config;
};

}
