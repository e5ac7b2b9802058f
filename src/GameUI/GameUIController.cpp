#include "GameUI/GameUIController.h"

#include "BaseGame/GameManager.h"
#include "BaseGame/IaaIap/ADsManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"
#include "Engine/UI/Layout.h"
#include "Features/Shop/ShopManager.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/GameUISplashCtrl.h"
#include "GameUI/HomeUI/GameUIHomeCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/GameplayManager.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Mivora::inline GameUI {

namespace {

// The bar runs from 0 to 100 and takes a second, however fast the game is ready.
constexpr float BarSpeed = 100;
constexpr float NearlyFull = 99;
constexpr float SplashFadeTime = 0.5f;

}

void GameUIController::OnCreate()
{
    _btnNoAds.onClick.Add(*this, [] { PopupController::Instance()->OpenPopupBuyRemoveADsPack(); });
}

Routine GameUIController::IEStart()
{
    const Vec2 window = GetRuntime().canvas.Size();
    screenRatio = window.y / window.x;
    _bannerView.GetObject().SetActive(false);
    btnRemoveADs.SetActive(false);

    GameUISplashCtrl& splash = *GameUISplashCtrl::Instance();
    splash.SetActive(true);
    GameUIHomeCtrl::Instance()->SetActive(false);
    GameUIGameplayCtrl::Instance()->objTab.SetVisible(false);
    splash.InitUITab(screenRatio);

    Slider& bar = splash.sliderLoading;
    while (GameManager::Instance()->initProgress < NearlyFull || bar.Value() < NearlyFull) {
        bar.SetValue(bar.Value() + GetRuntime().clock.deltaTime * BarSpeed);
        co_await WaitEndOfFrame();
    }

    GameUIHomeCtrl::Instance()->InitUIMainTab();
    GameUIHomeCtrl::Instance()->InitUIMenuBar();
    GameUIGameplayCtrl::Instance()->InitUITab();

    _removeADsStatus = !ShopManager::Instance()->dataModel.removeAd;
    ShopManager::Instance()->AddCallbackBuyShopPack(*this, [this] { UpdateRemoveADsStatus(); });
    StartRoutine(IEStartGame());
}

// A player in the intro levels goes straight on playing; everybody else lands on the home screen, after the app-open
// ad where there is one.
Routine GameUIController::IEStartGame()
{
    Log::Debug("===>>> StartGame");
    const int32_t introEnd = TutorialManager::Instance()->configModel.levelOnlyInGamePlay - 1;
    if (GameplayManager::Instance()->dataModel.levelHighest <= introEnd) {
        GameUIGameplayCtrl& level = *GameUIGameplayCtrl::Instance();
        level.PlayCampaign();
        GameUISplashCtrl::Instance()->SetActive(false, SplashFadeTime);
        // A level that waits for a heart, or for its start popup, waits in front of the home screen.
        if (!level.IsActive())
            GameUIHomeCtrl::Instance()->SetActive(true);
        co_return;
    }

    if (!ShopManager::Instance()->dataModel.removeAd) {
        ADsManager& ads = *ADsManager::Instance();
        ads.ShowAdOpenApp(AdsPos::app_open);
        // An ad that never appears is given up by the ads manager, which ends this wait too.
        while (ads.IsAdOpenAppShowing())
            co_await WaitEndOfFrame();
    }
    LoadUIHome();
}

void GameUIController::LoadUIHome()
{
    Log::Debug("LoadUIHome");
    GameUIHomeCtrl::Instance()->SetActive(true);
    GameUISplashCtrl::Instance()->SetActive(false, SplashFadeTime, [this] { OpenPopupStartGame(); });
    Log::Debug("LoadUIHome DONE");
}

void GameUIController::UpdateRemoveADsStatus()
{
    const bool removeAd = ShopManager::Instance()->dataModel.removeAd;
    if (_removeADsStatus != removeAd) {
        _bannerView.GetObject().SetActive(!removeAd);
        for (Widget* view : _listUIView)
            view->margin.bottom = removeAd ? 0 : _bannerView.Size().y;
        RebuildLayout(GetObject());
        _removeADsStatus = removeAd;
    }
    _btnNoAds.GetObject().SetActive(!removeAd);
    GameUIGameplayCtrl::Instance()->UpdateRemoveADsStatus();
}

}
