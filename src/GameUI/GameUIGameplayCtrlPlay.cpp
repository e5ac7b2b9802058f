/*
 * Switches between the home screen and a level, and places the board's camera. The Play methods
 * first check whether a level may start, and only then show this screen, hide the home screen and
 * hand over to GameplayController. The camera hangs under camGameplayPos, the same anchor that
 * UpdateRemoveADsStatus shifts.
 */
#include "BaseGame/Device/DeviceManager.h"
#include "Engine/Core/Math.h"
#include "Features/Challenge/ChallengeManager.h"
#include "Features/Currency/CurrencyManager.h"
#include "Features/Shop/PopupBuyHeartCtrl.h"
#include "Features/Shop/ShopManager.h"
#include "GameUI/GameUIController.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/HomeUI/GameUIHomeCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/GameplayManager.h"
#include "Gameplay/Popup/PopupLevelStartCtrl.h"
#include "Gameplay/Popup/PopupPauseGameCtrl.h"
#include "Tutorial/TutorialManager.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <cmath>

namespace YmoGames::Mivora::inline GameUI {

namespace {

// Puts the camera under the anchor, where the model stands and facing as it faces, whatever the anchor's own turn.
void PlaceUnder(Object& camera, Object& anchor, const Object& model)
{
    // The parent comes first, because the local rotation set at the end is worked out relative to
    // it.
    camera.SetParent(anchor);
    camera.SetWorldPosition(model.WorldPosition());
    const glm::mat3 parent = glm::mat3(anchor.WorldMatrix());
    const glm::mat3 wanted = glm::mat3(model.WorldMatrix());
    // Solves parent * local = wanted. Normalizing the columns then takes out scale: under an
    // anchor scaled by 2 they come out half as long, which is not a pure rotation.
    glm::mat3 local = glm::inverse(parent) * wanted;
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = glm::normalize(local[axis]);
    // A rotation turns about y, then x, then z; these are its three angles.
    const float y = std::atan2(local[2][0], local[2][2]);
    // GLM indexes columns first, so local[2] is the turned z axis. The hypot is never negative,
    // which keeps x between -90 and 90 degrees.
    const float x = std::atan2(-local[2][1], std::hypot(local[0][1], local[1][1]));
    // Takes the y turn back out first, so z can still be found when x is at 90 degrees and its
    // cosine is 0.
    const float z = std::atan2(std::sin(y) * local[1][2] - std::cos(y) * local[1][0],
                               std::cos(y) * local[0][0] - std::sin(y) * local[0][2]);
    camera.rotation = glm::degrees(Vec3(x, y, z));
}

}

// From the win-streak level on, the level-start popup decides, and asks for no heart; below it a level costs one.
void GameUIGameplayCtrl::PlayCampaign()
{
    const int32_t levelSelected = GameplayManager::Instance()->dataModel.levelSelected;
    // With an unlock level of 5, the popup takes over from a selected level of 4.
    if (int64_t{levelSelected} >= int64_t{TutorialManager::Instance()->configModel.levelUnlockWinStreak} - 1)
        return OpenPopupLevelStart();
    // The heart is only checked here, not taken.
    if (CurrencyManager::Instance()->dataModel.heart <= 0)
        return OpenPopupBuyHeart();

    // GameUIController::IEStartGame tests this screen's active state to learn whether play began;
    // after either popup branch it is still off, and the home screen is shown.
    SetActive(true);
    SetHomeActive(false);
    GameplayController::Instance()->PlayCampaign();
}

// A challenge that cannot be played leaves the home screen where it is.
void GameUIGameplayCtrl::PlayChallengeCrazy()
{
    const ChallengeManager& challenges = *ChallengeManager::Instance();
    if (!challenges.CanPlayLevelCrazy(challenges.dataModel.levelCrazySelected))
        return;
    SetActive(true);
    SetHomeActive(false);
    GameplayController::Instance()->PlayChallengeCrazy();
}

void GameUIGameplayCtrl::OpenPopupPauseGame()
{
    DeviceManager::Instance()->PlaySound(AudioId::SoundPause);
    OpenPopup<PopupPauseGameCtrl>();
}

void GameUIGameplayCtrl::BackHome()
{
    SetHomeActive(true);
    GameUIController::Instance()->btnRemoveADs.SetActive(false);
    DeviceManager::Instance()->PlayUIMusic();
    objTab.SetVisible(false);
}

void GameUIGameplayCtrl::SetCameraGameplay(const Object& startPos, float orthographicSize)
{
    Camera* camera = cameraMain.Get();
    // Both handles are set from outside and may be empty, in which case the camera stays as it is.
    if (!camera || !camGameplayPos)
        return;
    camGameplayPos->SetActive(true);
    PlaceUnder(camera->GetObject(), *camGameplayPos, startPos);
    camera->isOrthographic = true;
    camera->orthographicSize = orthographicSize;
}

void GameUIGameplayCtrl::SetHomeActive(bool value)
{
    GameUIHomeCtrl::Instance()->SetActive(value);
}

void GameUIGameplayCtrl::OpenPopupLevelStart()
{
    OpenPopup<PopupLevelStartCtrl>(false);
}

void GameUIGameplayCtrl::OpenPopupBuyHeart()
{
    OpenPopup<PopupBuyHeartCtrl>();
}

void GameUIGameplayCtrl::UpdateRemoveADsStatus()
{
    // A camera already under the anchor moves along with it. One placed afterwards gets its own
    // world position, whatever this offset is.
    if (camGameplayPos)
        camGameplayPos->position = Vec3(0, 0, ShopManager::Instance()->dataModel.removeAd ? 1 : 0);
}

}
