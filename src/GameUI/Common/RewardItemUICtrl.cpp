/*
 * Fills a reward cell with a text and, where the template has an icon, a picture. Both ask SkinOf
 * first, so a skin reward shows its own description and portrait, and other rewards fall back on
 * their type's look and their value.
 */
#include "GameUI/Common/RewardItemUICtrl.h"

#include "BaseGame/Common/Utililities/YmoUtils.h"
#include "BaseGame/GameManager.h"
#include "Features/Skins/SkinManager.h"

namespace YmoGames::Mivora::inline GameUI {

namespace {

// A skin reward shows the skin itself, by its index.
const SkinItemCfModel* SkinOf(const RewardItemDbModel& item)
{
    const SkinCfModel& skins = SkinManager::Instance()->configModel;
    // For a skin the value is an index, not an amount.
    const auto index = Saturate<int32_t>(item.value);
    switch (item.type) {
    case ItemType::SkinStage: return skins.GetSkinCinemaConfig(index);
    case ItemType::SkinChair: return skins.GetSkinChairConfig(index);
    case ItemType::SkinGround: return skins.GetSkinGroundConfig(index);
    case ItemType::SkinHuman: return skins.GetSkinHumanConfig(index);
    default: return nullptr;
    }
}

std::string ValueText(const RewardItemDbModel& item)
{
    // A skin index that finds no configuration falls through to the plain value below.
    if (const SkinItemCfModel* skin = SkinOf(item))
        return skin->des;
    switch (item.type) {
    case ItemType::RemoveAds: return "No ADs";
    case ItemType::HeartTime: return YmoUtils::FormatTimeMinute(item.value);
    default: return YmoUtils::FormatRwItemValue(item.value);
    }
}

}

void RewardItemUICtrl::SetData(const RewardItemDbModel& rwItem)
{
    // Done before the early return, so a cell without an icon still gets its text and remembers
    // its item.
    SetTextValue(rwItem);
    if (!_imgIcon)
        return;

    const RewardItemCfModel* look = GameManager::Instance()->configModel.GetRewardItemConfig(rwItem.type);
    const SkinItemCfModel* skin = SkinOf(rwItem);
    // Hidden when neither source has a picture, so a reused cell does not keep showing its
    // previous reward.
    _imgIcon->SetVisible(look || skin);
    // The cell takes the colour of its kind, where the template gives it a frame.
    if (_imgFrame && look)
        _imgFrame->SetPicture(look->frame);
    // The skin's picture wins over that of its type, though the frame above still comes from the
    // type.
    if (skin)
        _imgIcon->SetPicture(skin->iconRw);
    else if (look)
        _imgIcon->SetPicture(look->icon);
}

void RewardItemUICtrl::SetTextValue(const RewardItemDbModel& rwItem)
{
    _rwItem = rwItem;
    _txtValue.SetVisible(true);
    _txtValue.SetText(ValueText(rwItem));
}

}
