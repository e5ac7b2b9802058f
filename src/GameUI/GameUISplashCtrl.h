#pragma once

#include "BaseGame/Common/CallbackRegistry.h"
#include "BaseGame/Common/Singleton.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

namespace YmoGames::Mivora::inline GameUI {

// The screen that shows while the game starts. Its one picture stretches to every shape of window.
class GameUISplashCtrl final : public Singleton<GameUISplashCtrl> {
public:
    using Singleton::Singleton;

    Slider& sliderLoading = Bind<Slider>("sliderLoading");
    Text& txtUserId = Bind<Text>("txtUserId");

    // Picks the background for the shape of the window, and sets the bar's range.
    void InitUITab(float screenRatio);

    void SetActive(bool shown) const { SetVisible(shown); }
    void SetActive(bool shown, float seconds, Action callback = {});
    bool IsActive() const { return GetObject().IsActiveSelf(); }

private:
    Widget& _objTab = Sibling<Widget>();
    // For windows at most as tall as 16:9, and for taller ones.
    Object& _bgLess169 = Bind("bgLess169");
    Object& _bgGreater169 = Bind("bgGreater169");
};

}
