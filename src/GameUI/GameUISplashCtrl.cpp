/*
 * Picks the splash background by window shape, sets the loading bar's range and fades the screen
 * in or out.
 */
#include "GameUI/GameUISplashCtrl.h"

#include "Engine/Tween/Tweens.h"

namespace YmoGames::Mivora::inline GameUI {

namespace {

constexpr float Ratio169 = 16.f / 9.f;

}

void GameUISplashCtrl::InitUITab(float screenRatio)
{
    const bool isShort = screenRatio <= Ratio169;
    _bgLess169.SetActive(isShort);
    _bgGreater169.SetActive(!isShort);
    sliderLoading.SetRange(0, 100);
}

void GameUISplashCtrl::SetActive(bool shown, float seconds, Action callback)
{
    // Switched on even for a fade-out, which could not be seen otherwise; the final state follows
    // on completion.
    SetActive(true);
    _objTab.alpha = shown ? 0 : 1;
    FadeTo(_objTab, shown ? 1 : 0, seconds).OnComplete([this, shown, callback = std::move(callback)] {
        SetActive(shown);
        if (callback)
            callback();
    });
}

}
