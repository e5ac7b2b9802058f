#pragma once

#include "BaseGame/Common/Singleton.h"
#include "Engine/UI/Widget.h"

namespace YmoGames::Mivora::inline GameUI {

// The root of all screens: runs the splash screen's bar, and keeps the views clear of the ad banner.
class GameUIController final : public Singleton<GameUIController> {
public:
    using Singleton::Singleton;

    // Above everything else, and never resized for the banner.
    Object& uiViewFullSizePopup = Bind("uiViewFullSizePopup");

private:
    void OnStart() override { StartRoutine(IEStart()); }

    Routine IEStart();
    void UpdateRemoveADsStatus();

    std::vector<Widget*> _listUIView{&Bind<Widget>("uiViewPopups")};
    const Widget& _bannerView = Bind<Widget>("bannerView");
};

}
