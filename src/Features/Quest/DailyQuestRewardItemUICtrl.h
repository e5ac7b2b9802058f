#pragma once

#include "Engine/UI/Text.h"
#include "Features/Quest/QuestCfModel.h"

namespace YmoGames::Mivora::inline Quest {

class PopupDailyQuestCtrl;

// One milestone on the point bar: the points it needs, and a chest that opens when they are reached.
class DailyQuestRewardItemUICtrl final : public Component {
public:
    using Component::Component;

    void UpdateUIData(const DailyQuestRewardItemCfModel& milestone, PopupDailyQuestCtrl& popup);
    bool IsClaimable() const { return _objNotify.IsActiveSelf(); }
    Vec3 IconPosition() const { return _iconReward.WorldPosition(); }

private:
    void OnCreate() override;

    Object& _iconReward = Bind("iconReward");
    Text& _txtPoint = Bind<Text>("txtPoint");
    Object& _objNotify = Bind("objNotify");
    Object& _objClaimed = Bind("objClaimed");
    PopupDailyQuestCtrl* _popup = nullptr;
    int32_t _index = 0;
};

}
