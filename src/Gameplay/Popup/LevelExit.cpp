/*
 * Takes the player out of a level, putting the banners away and clearing the map before the home
 * screen comes back, and serves two smaller needs around it: the IntroEnd number and the toast for
 * missing hearts.
 */
#include "Gameplay/Popup/LevelExit.h"

#include "BaseGame/Common/Utililities/YmoUtils.h"
#include "BaseGame/IaaIap/ADsManager.h"
#include "Features/Currency/CurrencyManager.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/ToastController.h"
#include "Gameplay/GameplayController.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Mivora::inline Gameplay {

int32_t IntroEnd()
{
    // Read from the config at each call; a levelOnlyInGamePlay of 3 gives 2.
    return TutorialManager::Instance()->configModel.levelOnlyInGamePlay - 1;
}

void ReturnHome()
{
    ADsManager::Instance()->ShowCollapBannerEndGame(false);
    GameplayController::Instance()->ClearMap();
    GameUIGameplayCtrl::Instance()->BackHome();
}

void ShowNoHeartToast()
{
    const int64_t wait = CurrencyManager::Instance()->SecondsToNextHeart();
    ToastController::Instance()->Show(TextKey::GP_NoHeartToast, {YmoUtils::FormatHeartTimeStatus(wait)});
}

}
