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
    if (const GameUIGameplayCtrl* screen = GameUIGameplayCtrl::Instance())
        PlaceFootAt(card, screen->menuBoosterLayout.CanvasBounds().max.y + BelowTheBar);
    TutorialPopup::OnUpdate(deltaTime);
}

void TutGraySeatCtrl::Close()
{
    ShowRemoveAds(true);
    popupCtrl.CloseScale();
}

}
