/*
 * Gives lessons their ring of light, the placing of their widgets and their ways to start late or
 * end early. LightOn and LightOnWorld store functions rather than positions, and OnUpdate calls
 * them again through PlaceSpot in each frame. Waiting is done by routines: one opens the lesson
 * when the rewards have landed, another closes it when its condition holds. The spot and the stage
 * are optional, so code that uses them checks for null first.
 */
#include "Tutorial/TutorialPopup.h"

#include "Engine/Runtime.h"
#include "Engine/UI/Button.h"
#include "GameUI/DropItemController.h"
#include "GameUI/GameUIController.h"
#include "GameUI/PopupController.h"
#include "Gameplay/GameplayController.h"

namespace YmoGames::Mivora::inline Tutorial {

void TutorialPopup::OnUpdate(float /*deltaTime*/)
{
    if (_stage && _givesWayToPopups) {
        const PopupController* popups = PopupController::Instance();
        const bool covered = popups && popups->HasPopupActive();
        // The stage is switched only when its state is wrong, that is, shown while covered or
        // hidden while not.
        if (_stage->IsActiveSelf() == covered)
            _stage->SetActive(!covered);
    }
    PlaceSpot();
}

void TutorialPopup::OnTap(std::string_view button, Action action)
{
    Bind<Button>(button).onClick.Add(*this, [this, action = std::move(action)] {
        // The animation is asked about at the moment of the tap, not when the button is bound.
        if (!popupCtrl.OnAction())
            action();
    });
}

void TutorialPopup::LightOn(const Widget& target, float room)
{
    // The stored functions outlive this call, and the target may be destroyed meanwhile. The
    // handle then tests false, and the ring shrinks to size zero.
    const Handle<const Widget> lit = &target;
    _spotAt = [lit] { return lit ? Vec3(lit->CanvasBounds().Center(), 0) : Vec3(0); };
    // The room is added on both sides: a target of 100 by 60 with a room of 40 gets a ring of 180
    // by 140.
    _spotSize = [lit, room] { return lit ? lit->CanvasBounds().Size() + 2 * room : Vec2(0); };
    PlaceSpot();
}

void TutorialPopup::LightOnWorld(std::function<Vec3()> worldPoint, float diameter)
{
    // The point is asked for and projected anew each time, so the ring follows a moving target or
    // camera.
    _spotAt = [worldPoint = std::move(worldPoint)] { return CanvasPointOf(worldPoint()); };
    _spotSize = [diameter] { return Vec2(diameter); };
    PlaceSpot();
}

void TutorialPopup::LightOff()
{
    _spotAt = {};
    if (_spot)
        _spot->SetSize(Vec2(0));
}

void TutorialPopup::PlaceSpot()
{
    if (!_spot)
        return;
    // _spotAt is the switch for both functions. LightOff clears it alone, so _spotSize must not be
    // called unless _spotAt is set.
    _spot->SetSize(_spotAt ? _spotSize() : Vec2(0));
    if (_spotAt)
        _spot->GetObject().SetWorldPosition(_spotAt());
}

void TutorialPopup::PlaceOver(Object& mine, const Object& target)
{
    // Something without a widget is placed by its world position, since it has no canvas bounds to
    // take a centre from.
    const Widget* widget = target.Get<Widget>();
    mine.SetWorldPosition(widget ? Vec3(widget->CanvasBounds().Center(), 0) : target.WorldPosition());
}

void TutorialPopup::PlaceAbove(Object& mine, const Widget& target, float gap)
{
    PlaceBeside(mine, target, -gap);
}

void TutorialPopup::PlaceBelow(Object& mine, const Widget& target, float gap)
{
    PlaceBeside(mine, target, gap);
}

// A negative offset goes up from the target's top edge, a positive one down from its bottom edge.
void TutorialPopup::PlaceBeside(Object& mine, const Widget& target, float offset)
{
    const Rect bounds = target.CanvasBounds();
    if (offset < 0)
        PlaceAcrossStage(mine, bounds.min.y + offset, false);
    else
        PlaceAcrossStage(mine, bounds.max.y + offset, true);
}

void TutorialPopup::PlaceFootAt(Object& mine, float bottom)
{
    PlaceAcrossStage(mine, bottom, false);
}

// Canvas heights run down: a widget whose top edge is given hangs below it, one whose foot is given stands above it.
void TutorialPopup::PlaceAcrossStage(Object& mine, float edge, bool isTopEdge)
{
    const Widget* widget = mine.Get<Widget>();
    const Widget* stage = mine.Parent() ? mine.Parent()->Get<Widget>() : nullptr;
    // Without a widget of its own or a parent widget to centre on, the object stays where it is.
    if (!widget || !stage)
        return;
    // The position set is the centre, so half the height is added or taken away. For a height of
    // 100 and an edge at 280, the centre lands at 330 when that is the top edge and at 230 when it
    // is the foot.
    const float half = widget->CanvasBounds().Size().y / 2;
    mine.SetWorldPosition(Vec3(stage->CanvasBounds().Center().x, isTopEdge ? edge + half : edge - half, 0));
}

Vec3 TutorialPopup::CanvasPointOf(Vec3 world)
{
    const GameplayController* level = GameplayController::Instance();
    if (!level)
        return Vec3(0);
    const Runtime& runtime = level->GetRuntime();
    return Vec3(runtime.canvas.ToCanvas(level->mainCamera.WorldToScreenPoint(world)), 0);
}

void TutorialPopup::ShowRemoveAds(bool shown)
{
    if (GameUIController* root = GameUIController::Instance())
        root->btnRemoveADs.SetActive(shown);
}

void TutorialPopup::OpenAfterRewards(std::function<void()> open)
{
    if (_stage)
        _stage->SetActive(false);
    StartRoutine(IEOpenAfterRewards(std::move(open)));
}

Routine TutorialPopup::IEOpenAfterRewards(std::function<void()> open)
{
    co_await WaitUntil([] {
        // With no DropItemController there is nothing to wait for, so the lesson opens.
        const DropItemController* drops = DropItemController::Instance();
        return !drops || !drops->IsFlying();
    });
    if (_stage)
        _stage->SetActive(true);
    open();
}

void TutorialPopup::EndWithLevel()
{
    _givesWayToPopups = true;
    const GameplayController* level = GameplayController::Instance();
    if (!level)
        return;
    // The board's life ends when the board is cleared, and a level that is won or lost stops running before that.
    EndWhen([board = Owner(&level->BoardLife())] {
        const GameplayController* running = GameplayController::Instance();
        return !board || !running || !running->GameplayRunning();
    });
}

void TutorialPopup::EndWhen(std::function<bool()> isOver)
{
    StartRoutine(IEWatch(std::move(isOver)));
}

// The condition is taken by value so that it lives in the routine's own frame while it is
// suspended; a reference could outlast the caller's function.
Routine TutorialPopup::IEWatch(std::function<bool()> isOver)
{
    co_await WaitUntil(isOver);
    popupCtrl.CloseImmediate();
}

}
