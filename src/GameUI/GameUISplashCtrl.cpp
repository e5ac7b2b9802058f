#include "GameUI/GameUISplashCtrl.h"

#include "Engine/Tween/Tweens.h"

namespace YmoGames::Mivora::inline GameUI {

void GameUISplashCtrl::SetActive(bool shown, float seconds, Action callback)
{
    SetActive(true);
    _objTab.alpha = shown ? 0 : 1;
    FadeTo(_objTab, shown ? 1 : 0, seconds).OnComplete([this, shown, callback = std::move(callback)] {
        SetActive(shown);
        if (callback)
            callback();
    });
}

}
