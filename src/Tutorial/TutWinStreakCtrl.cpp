/*
 * Fills in a three-tier table from the player's win streak points and the configured thresholds
 * and bonus times. The Tier helpers bind the widgets by name and number while the object is being
 * built, and Open then walks the resulting arrays by the same index as the configuration.
 */
#include "Tutorial/TutWinStreakCtrl.h"

#include "BaseGame/Device/DeviceManager.h"
#include "Gameplay/GameplayManager.h"
#include "Gameplay/Popup/PopupLevelStartCtrl.h"

namespace YmoGames::Mivora::inline Tutorial {

// Joins name and number, so "frameActive" and 1 bind "frameActive1". It runs from the member
// initialisers, so it must not use members that are set up later.
Object& TutWinStreakCtrl::Tier(std::string_view part, size_t tier) const
{
    return Bind(fmt::format("{}{}", part, tier));
}

Text& TutWinStreakCtrl::TierText(std::string_view part, size_t tier) const
{
    return Bind<Text>(fmt::format("{}{}", part, tier));
}

LocalizationTextItemUICtrl& TutWinStreakCtrl::TierLabel(size_t tier) const
{
    return Bind<LocalizationTextItemUICtrl>(fmt::format("txtLevel{}", tier));
}

// Every tier reached is framed; the tick marks the tier that the next level plays at.
void TutWinStreakCtrl::Open()
{
    DeviceManager::Instance()->PlaySound(AudioId::UnlockItem);
    const GameplayManager& progress = *GameplayManager::Instance();
    const int32_t point = progress.dataModel.winStreakPoint;
    const auto& levels = progress.configModel.winStreakTimeLevel;
    const auto& values = progress.configModel.winStreakTimeValue;
    for (size_t tier = 0; tier < TierCount; ++tier) {
        // With thresholds 1, 3 and 5 and 3 points, the first two frames light up and the third
        // stays dark.
        listFrameWinStreakActive[tier]->SetActive(point >= levels[tier]);
        listTxtWinStreakValue[tier]->SetText(fmt::format("+{0}s", values[tier]));
        listTxtWinStreakLevel[tier]->UpdateTextLanguage({std::to_string(levels[tier])});
    }
    // At most one tick shows, because each lower tier is tested only when those above it are ruled
    // out.
    const bool top = point >= levels[2];
    const bool middle = !top && point == levels[1];
    listTickWinStreakRunning[2]->SetActive(top);
    listTickWinStreakRunning[1]->SetActive(middle);
    listTickWinStreakRunning[0]->SetActive(!top && !middle && point == levels[0]);

    OnTap("btnInfo", [this] { OpenPopupInfo(); });
    // It points into the level-start popup, and goes when that does.
    EndWhen([] { return !PopupLevelStartCtrl::Instance(); });
    popupCtrl.OpenAlpha();
}

void TutWinStreakCtrl::OpenPopupInfo()
{
    if (PopupLevelStartCtrl* start = PopupLevelStartCtrl::Instance())
        start->OpenPopupWinStreakInfo();
    popupCtrl.CloseImmediate();
}

}
