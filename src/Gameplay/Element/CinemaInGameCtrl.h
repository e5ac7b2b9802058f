#pragma once

#include "Engine/Tween/Animator.h"
#include "Gameplay/Element/BoardParts.h"

namespace YmoGames::Mivora::inline Gameplay {

// The cinema round the board: the screen and its curtains at the far edge, the floor's corners and decorations, and
// the effects of a win. It follows the board's size.
class CinemaInGameCtrl final : public Component {
public:
    using Component::Component;

    Object& planePos = Bind("planePos");
    // The screen and the stage, kept at the far edge of the board.
    Object& mainObj = Bind("mainObj");
    std::vector<Animator*> listAnim = BindNumbered<Animator>(GetObject(), "listAnim");
    Object& vfxWin1 = Bind("vfxWin1");
    Object& vfxWin2 = Bind("vfxWin2");
    Object& vfxWinSubLevel = Bind("vfxWinSubLevel");
    Object& objStaticBatching = Bind("objStaticBatching");

    // The ground skin's pieces, in the order far left, far right, near right, near left; then its decorations.
    void SetGroundObject(Object& conner0, Object& conner1, Object& conner2, Object& conner3, Object& plane,
                         Object& deco0, Object& deco1, Object& deco2);
    // Over that many seconds; 0 is at once.
    void UpdateObjPos(int32_t mapSizeW, int32_t mapSizeH, float time);
    // The world x of the left and right edges of each view that films the board. A decoration at the board's side
    // that one of them would cut, leaving a sliver of it at the window's edge, steps out of that view.
    void SetViewEdges(std::vector<Vec2> edges, float time);
    void SetAnimWin();

private:
    Routine IEMergeAfter(float time);
    void PlaceSideDecorations(float time);

    // How far the board's edges are from its middle, and the views round it.
    float _halfW = 0;
    float _halfH = 0;
    std::vector<Vec2> _viewEdges;
    // The width that each side decoration takes, from its origin.
    Vec2 _deco0Reach{0};
    Vec2 _deco2Reach{0};

    Handle<Object> _conner0;
    Handle<Object> _conner1;
    Handle<Object> _conner2;
    Handle<Object> _conner3;
    Handle<Object> _plane;
    Handle<Object> _deco0;
    Handle<Object> _deco1;
    Handle<Object> _deco2;
};

}
