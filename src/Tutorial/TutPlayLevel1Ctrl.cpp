#include "Tutorial/TutPlayLevel1Ctrl.h"

#include "Engine/Tween/Tweens.h"
#include "Gameplay/Element/MapPosCtrl.h"
#include "Gameplay/GameplayController.h"

namespace YmoGames::Mivora::inline Tutorial {

namespace {

constexpr float FadeTime = 0.25f;
constexpr float RestTime = 0.5f;
constexpr float DragTime = 0.75f;
constexpr float HoldTime = 1;
// Wide enough to take in a seat and the cell it goes to.
constexpr float SpotRoom = 330;

Vec3 CellWorld(int32_t index)
{
    const GameplayController& level = *GameplayController::Instance();
    const auto& cells = level.listMapPos;
    if (index < 0 || std::cmp_greater_equal(index, cells.size()))
        return level.BoardOrigin();
    return cells[static_cast<size_t>(index)]->GetObject().WorldPosition();
}

}

void TutPlayLevel1Ctrl::Open()
{
    ShowRemoveAds(false);
    LightOnWorld([this] { return (CellWorld(srcPosMoveIndex) + CellWorld(dstPosMoveIndex)) / 2.f; }, SpotRoom * 2);
    EndWithLevel();
    StartRoutine(IEHand());
    popupCtrl.OpenAlpha();
}

// A move made while the hand still fades in closes it as soon as it has.
void TutPlayLevel1Ctrl::Close()
{
    ShowRemoveAds(true);
    popupCtrl.CloseAlpha();
}

// The hand rests a moment at each end, so that the eye can follow where it goes.
Routine TutPlayLevel1Ctrl::IEHand()
{
    _iconHand.alpha = 0;
    while (true) {
        _iconHand.GetObject().SetWorldPosition(CanvasPointOf(CellWorld(srcPosMoveIndex)));
        FadeTo(_iconHand, 1, FadeTime);
        co_await WaitSeconds(RestTime);
        MoveTo(_iconHand.GetObject(), CanvasPointOf(CellWorld(dstPosMoveIndex)), DragTime);
        co_await WaitSeconds(HoldTime);
        FadeTo(_iconHand, 0, FadeTime);
        co_await WaitSeconds(RestTime);
    }
}

}
