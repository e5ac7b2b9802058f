/*
 * Shows a copy of the Play button in the look of the selected level's difficulty and keeps it over
 * the real one. Open picks the face, lights the real button and wires the taps; OnUpdate follows
 * the button, and PlayLevel starts the level and closes the overlay.
 */
#include "Tutorial/TutPlayCampaignCtrl.h"

#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/HomeUI/GameUITabMapCtrl.h"
#include "Gameplay/GameplayManager.h"
#include "Gameplay/Models/LevelCfModel.h"

namespace YmoGames::Mivora::inline Tutorial {

void TutPlayCampaignCtrl::Open()
{
    const GameplayManager& progress = *GameplayManager::Instance();
    const int32_t level = progress.dataModel.levelSelected;
    const DifficultLevel difficulty = progress.GetLevelConfig(level).difficultLevel;
    for (size_t face = 0; face < listBtnLevel.size(); ++face) {
        // Exactly one face stays active, the one whose place in the list matches the difficulty.
        listBtnLevel[face]->SetActive(face == IndexOf(difficulty));
        // The stored level counts from zero, so 9 is shown as 10.
        txtPlayLevel[face]->UpdateTextLanguage({std::to_string(level + 1)});
    }

    if (const Object* real = RealButton()) {
        PlaceOver(btnPlayPos, *real);
        LightOn(*real->Get<Widget>());
    }
    // All faces are wired alike, as only the active one is on show.
    for (const char* face : {"btnLevelNormal", "btnLevelHard", "btnLevelHardest"})
        OnTap(face, [this] { PlayLevel(); });
    popupCtrl.OpenAlpha();
}

void TutPlayCampaignCtrl::OnUpdate(float deltaTime)
{
    if (const Object* real = RealButton())
        PlaceOver(btnPlayPos, *real);
    TutorialPopup::OnUpdate(deltaTime);
}

const Object* TutPlayCampaignCtrl::RealButton() const
{
    const GameUITabMapCtrl* map = GameUITabMapCtrl::Instance();
    return map ? map->GetObject().Find("btnPlayLevel") : nullptr;
}

void TutPlayCampaignCtrl::PlayLevel()
{
    GameUIGameplayCtrl::Instance()->PlayCampaign();
    popupCtrl.CloseImmediate();
}

}
