#include "Tutorial/TutGraySeatCtrl.h"

#include "GameUI/GameUIGameplayCtrl.h"

namespace YmoGames::Mivora::inline Tutorial {

namespace {

// How far the card reaches below the booster bar.
constexpr float BelowTheBar = 6;

}

void TutGraySeatCtrl::Open()
{
    ShowRemoveAds(false);
    OnTap("btnClose", [this] { Close(); });
    EndWithLevel();
    popupCtrl.OpenScale();
}

// The card covers the booster bar, whose boosters are not open yet, so that the grey seats show above it; it follows
// the bar when the window changes or a banner comes or goes.
void TutGraySeatCtrl::OnUpdate(float deltaTime)
{
    const GameUIGameplayCtrl* screen = GameUIGameplayCtrl::Instance();
    const Widget* widget = card.Get<Widget>();
    const Widget* stage = card.Parent() ? card.Parent()->Get<Widget>() : nullptr;
    if (screen && widget && stage) {
        const float bottom = screen->menuBoosterLayout.CanvasBounds().max.y + BelowTheBar;
        card.SetWorldPosition(Vec3(stage->CanvasBounds().Center().x, bottom - widget->CanvasBounds().Size().y / 2, 0));
    }
    TutorialPopup::OnUpdate(deltaTime);
}

void TutGraySeatCtrl::Close()
{
    ShowRemoveAds(true);
    popupCtrl.CloseScale();
}

}
