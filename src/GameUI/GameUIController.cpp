#include "GameUI/GameUIController.h"

#include "BaseGame/GameManager.h"
#include "Engine/Runtime.h"
#include "Engine/UI/Layout.h"
#include "Features/Shop/ShopManager.h"
#include "GameUI/GameUISplashCtrl.h"

namespace YmoGames::Mivora::inline GameUI {

namespace {

// The bar runs from 0 to 100 and takes a second, however fast the game is ready.
constexpr float BarSpeed = 100;
constexpr float NearlyFull = 99;

}

Routine GameUIController::IEStart()
{
    Slider& bar = GameUISplashCtrl::Instance()->sliderLoading;
    while (!GameManager::Instance()->HasStarted() || bar.Value() < NearlyFull) {
        bar.SetValue(bar.Value() + GetRuntime().clock.deltaTime * BarSpeed);
        co_await WaitEndOfFrame();
    }
    ShopManager::Instance()->AddCallbackBuyShopPack(*this, [this] { UpdateRemoveADsStatus(); });
}

void GameUIController::UpdateRemoveADsStatus()
{
    const bool hasBanner = !ShopManager::Instance()->dataModel.removeAd;
    _bannerView.SetVisible(hasBanner);
    for (Widget* view : _listUIView)
        view->margin.bottom = hasBanner ? _bannerView.Size().y : 0;
    RebuildLayout(GetObject());
}

}
