#include "GameUI/Common/RewardItemUICtrl.h"

#include "BaseGame/Common/Utililities/YmoUtils.h"
#include "BaseGame/GameManager.h"

namespace YmoGames::Mivora::inline GameUI {

namespace {

std::string ValueText(const RewardItemDbModel& item)
{
    switch (item.type) {
    case ItemType::RemoveAds: return "No ADs";
    case ItemType::HeartTime: return YmoUtils::FormatTimeMinute(item.value);
    default: return YmoUtils::FormatRwItemValue(item.value);
    }
}

}

void RewardItemUICtrl::SetData(const RewardItemDbModel& rwItem)
{
    SetTextValue(rwItem);
    if (!_imgIcon)
        return;

    const RewardItemCfModel* look = GameManager::Instance()->configModel.GetRewardItemConfig(rwItem.type);
    _imgIcon->SetVisible(look != nullptr);
    if (look)
        _imgIcon->SetPicture(look->icon);
}

void RewardItemUICtrl::SetTextValue(const RewardItemDbModel& rwItem)
{
    _rwItem = rwItem;
    _txtValue.SetVisible(true);
    _txtValue.SetText(ValueText(rwItem));
}

}
