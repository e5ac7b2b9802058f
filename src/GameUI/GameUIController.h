#pragma once

#include "BaseGame/Common/Singleton.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Widget.h"

namespace YmoGames::Mivora::inline GameUI {

// The root of all screens. It leads the player from the splash screen into play, runs the start popup chain, and
// keeps the views clear of the ad banner.
class GameUIController final : public Singleton<GameUIController> {
public:
    using Singleton::Singleton;

    // The window's height over its width.
    float screenRatio = 0;

    // Above everything else, and never resized for the banner.
    Object& uiViewFullSizePopup = Bind("uiViewFullSizePopup");
    // The level's remove-ads button; the level screen shows it once a level is under way. It offers the remove-ads
    // pack, and shows nothing once ads have been removed.
    Object& btnRemoveADs = Bind("btnRemoveADs");

    // Shows the home screen, and opens the day's popups once the splash screen has gone.
    void LoadUIHome();
    // Opens the first of the day's popups that is due, if any. Each of them asks for the next as it closes.
    void OpenPopupStartGame();

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(IEStart()); }

    Routine IEStart();
    Routine IEStartGame();
    void UpdateRemoveADsStatus();

    std::vector<Widget*> _listUIView{&Bind<Widget>("uiViewHome"), &Bind<Widget>("uiViewGameplay"),
                                     &Bind<Widget>("uiViewPopups")};
    const Widget& _bannerView = Bind<Widget>("bannerView");
    Button& _btnNoAds = Bind<Button>("btnNoAds");
    // The layout was last made for this state of the remove-ads purchase.
    bool _removeADsStatus = false;
};

}
