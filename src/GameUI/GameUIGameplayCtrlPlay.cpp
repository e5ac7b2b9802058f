#include "BaseGame/Device/DeviceManager.h"
#include "Features/Currency/CurrencyManager.h"
#include "Features/Shop/ShopManager.h"
#include "GameUI/GameUIController.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/HomeUI/GameUIHomeCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/GameplayManager.h"
#include "Gameplay/Popup/PopupPauseGameCtrl.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Mivora::inline GameUI {

// From the win-streak level on, the level-start popup decides, and asks for no heart; below it a level costs one.
void GameUIGameplayCtrl::PlayCampaign()
{
    const int32_t levelSelected = GameplayManager::Instance()->dataModel.levelSelected;
    if (int64_t{levelSelected} >= int64_t{TutorialManager::Instance()->configModel.levelUnlockWinStreak} - 1)
        return OpenPopupLevelStart();
    if (CurrencyManager::Instance()->dataModel.heart <= 0)
        return OpenPopupBuyHeart();

    SetActive(true);
    SetHomeActive(false);
    GameplayController::Instance()->PlayCampaign();
}

void GameUIGameplayCtrl::PlayChallengeCrazy()
{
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
    SetCameraUIBuild();
    objTab.SetVisible(false);
}

void GameUIGameplayCtrl::SetCameraGameplay(const Object& startPos, float orthographicSize)
{
    Camera* camera = cameraMain.Get();
    if (!camera || !camGameplayPos)
        return;
    camGameplayPos->SetActive(true);
    Object& body = camera->GetObject();
    body.SetParent(*camGameplayPos);
    body.SetWorldPosition(startPos.WorldPosition());
    body.rotation = startPos.rotation;
    camera->isOrthographic = true;
    camera->orthographicSize = orthographicSize;
    if (camUIBuildPos)
        camUIBuildPos->SetActive(false);
}

void GameUIGameplayCtrl::SetCameraUIBuild()
{
    Camera* camera = cameraMain.Get();
    const Camera* reference = cameraUI.Get();
    if (!camera || !reference || !camUIBuildPos)
        return;
    camUIBuildPos->SetActive(true);
    Object& body = camera->GetObject();
    body.SetParent(*camUIBuildPos);
    body.SetWorldPosition(reference->GetObject().WorldPosition());
    body.rotation = reference->GetObject().rotation;
    camera->isOrthographic = reference->isOrthographic;
    camera->orthographicSize = reference->orthographicSize;
    camera->fieldOfView = reference->fieldOfView;
    camera->leastAspect = reference->leastAspect;
    if (camGameplayPos)
        camGameplayPos->SetActive(false);
}

void GameUIGameplayCtrl::SetHomeActive(bool value)
{
    GameUIHomeCtrl::Instance()->SetActive(value);
}

void GameUIGameplayCtrl::OpenPopupLevelStart() {}

void GameUIGameplayCtrl::OpenPopupBuyHeart() {}

void GameUIGameplayCtrl::UpdateRemoveADsStatus()
{
    if (camGameplayPos)
        camGameplayPos->position = Vec3(0, 0, ShopManager::Instance()->dataModel.removeAd ? 1 : 0);
}

}
