#pragma once

#include "BaseGame/Common/PopupBaseCtrl.h"
#include "Engine/UI/Widget.h"
#include "Tutorial/TutorialOverlay.h"

#include <array>
#include <functional>

namespace YmoGames::Mivora::inline Tutorial {

// An overlay that teaches one thing: a dimmed screen with a ring of light on what to touch, a short sentence, and
// controls that are deaf while it animates. The ring follows its target every frame, so it stays on it whatever the
// window's shape and wherever a banner pushes the screens.
class TutorialPopup : public TutorialOverlay {
public:
    using TutorialOverlay::TutorialOverlay;

    PopupBaseCtrl& popupCtrl = Sibling<PopupBaseCtrl>();

protected:
    void OnUpdate(float deltaTime) override;

    // Binds a button whose taps are ignored while the overlay animates.
    void OnTap(std::string_view button, Action action);

    // Rings a widget, with some room round it, or a place of the level's world.
    void LightOn(const Widget& target, float room = 40);
    void LightOnWorld(std::function<Vec3()> worldPoint, float diameter);
    void LightOff();

    // Puts one of the overlay's widgets where another widget of the screen stands.
    static void PlaceOver(Object& mine, const Object& target);
    // Stands one of the overlay's widgets across the middle of its stage, just above or just below a widget of the
    // screen, so that a sentence keeps clear of what it speaks of wherever that stands.
    static void PlaceAbove(Object& mine, const Widget& target, float gap);
    static void PlaceBelow(Object& mine, const Widget& target, float gap);
    // Stands one of the overlay's widgets across the middle of its stage with its foot at a height of the canvas.
    static void PlaceFootAt(Object& mine, float bottom);
    // Where a place of the level's world is seen on the canvas.
    static Vec3 CanvasPointOf(Vec3 world);
    static void ShowRemoveAds(bool shown);

    // Opens the lesson once the rewards of the level just won have landed, so that no flying coin crosses it; until
    // then it is not seen.
    void OpenAfterRewards(std::function<void()> open);
    // Ends the overlay at once when the level under it ends, so that it never stands over the next one.
    void EndWithLevel();
    // Ends the overlay at once when the condition holds, for example when the popup it points into is gone.
    void EndWhen(std::function<bool()> isOver);

private:
    static void PlaceBeside(Object& mine, const Widget& target, float offset);
    static void PlaceAcrossStage(Object& mine, float edge, bool isTopEdge);
    Routine IEWatch(std::function<bool()> isOver);
    Routine IEOpenAfterRewards(std::function<void()> open);
    void PlaceSpot();

    Widget* _spot = BindOptional<Widget>("spot");
    Object* _stage = BindOptional("stage");
    // Lessons inside a level give way to the level's popups.
    bool _givesWayToPopups = false;
    std::function<Vec3()> _spotAt;
    std::function<Vec2()> _spotSize;
};

}
