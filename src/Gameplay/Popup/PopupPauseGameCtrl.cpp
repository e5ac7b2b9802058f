/*
 * Connects the pause popup's buttons once in OnCreate and sets up its view in Open. Open picks the
 * menu for intro or normal levels, then makes room for the banners and the race panel before the
 * popup appears. The ways out each close this popup: back to the level, over to the language
 * popup, which reopens it, or on to the retreat confirmation.
 */
#include "Gameplay/Popup/PopupPauseGameCtrl.h"

#include "BaseGame/GameManager.h"
#include "BaseGame/IaaIap/ADsManager.h"
#include "BaseGame/Localization/PopupLanguageCtrl.h"
#include "Engine/UI/Button.h"
#include "GameUI/PopupController.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/GameplayManager.h"
#include "Gameplay/Popup/BannerPlace.h"
#include "Gameplay/Popup/PopupConfirmRetreatCtrl.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Mivora::inline Gameplay {

// The switches only flip a setting, so they work while the popup is still moving.
void PopupPauseGameCtrl::OnCreate()
{
    Bind<Button>("btnMusic").onClick.Add(*this, [this] { SetMusic(); });
    Bind<Button>("btnSound").onClick.Add(*this, [this] { SetSound(); });
    Bind<Button>("btnVibration").onClick.Add(*this, [this] { SetVibration(); });
    OnTap("btnSaveProgress", SaveYourProgress);
    OnTap("btnLanguage", [this] { OpenPopupLanguage(); });
    OnTap("btnClose", [this] { ContinueGame(); });
    OnTap("btnContinue", [this] { ContinueGame(); });
    OnTap("btnContinueTut", [this] { ContinueGame(); });
    OnTap("btnQuit", [this] { QuitGame(); });
}

void PopupPauseGameCtrl::Open()
{
    _switches.Show();

    // The configured level counts from one and levelHighest from zero. With a value of 11 the
    // threshold is 10: a levelHighest of 9 still gets the intro menu, 10 the normal one.
    const int32_t levelIntro = TutorialManager::Instance()->configModel.levelOnlyInGamePlay - 1;
    const bool inIntro = GameplayManager::Instance()->dataModel.levelHighest < levelIntro;
    menuLevelTut.SetActive(inIntro);
    menuLevelNormal.SetActive(!inIntro);

    const bool isCampaign = GameplayController::Instance()->GetGameplayMode() == GameplayMode::Campaign;
    // Kept because the picture and the race panel below both depend on whether the banners take up
    // space.
    const bool bannersShow = MoveAsideForBanners(*this, posWhenShowBanner);
    // Above the banners there is only room for the switches and the buttons.
    objIntermission.SetActive(!bannersShow);
    if (popupLevelRace.UpdateInLevel(bannersShow, isCampaign))
        MakeRoomForRacePanel(*this, popupContentSize_LevelRace);
    popupCtrl.OpenScale();
}

void PopupPauseGameCtrl::SaveYourProgress()
{
    GameManager::Instance()->SaveDataToCloud();
}

void PopupPauseGameCtrl::OpenPopupLanguage()
{
    // The callback opens a new pause popup and captures nothing from this one, which is already
    // closing by then.
    OpenPopup<PopupLanguageCtrl>([] { OpenPopup<PopupPauseGameCtrl>(); });
    ADsManager::Instance()->ShowCollapBannerEndGame(false);
    popupCtrl.CloseScale();
}

void PopupPauseGameCtrl::ContinueGame()
{
    ADsManager::Instance()->ShowCollapBannerEndGame(false);
    popupCtrl.CloseScale();
}

void PopupPauseGameCtrl::QuitGame()
{
    // The level is not ended here. Unlike the other ways out, this one leaves the banner state
    // untouched.
    OpenPopup<PopupConfirmRetreatCtrl>();
    popupCtrl.CloseScale();
}

}
