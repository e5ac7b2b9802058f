#pragma once

#include "Engine/Render/BoxCollider.h"
#include "Engine/Render/Outline.h"
#include "Engine/Tween/Animator.h"

namespace YmoGames::Mivora::inline Gameplay {

// One piece of rope fence round the board. The pieces beside the gates are marked, so that the board can find them
// when it widens.
class FenceObjectCtrl final : public Component {
public:
    static constexpr int32_t AboveLeftGate = 2;
    static constexpr int32_t BelowRightGate = 1;

    using Component::Component;

    int32_t indexEx = 0;
    BoxCollider* cld = BindOptional<BoxCollider>("cld");
    Animator* anim = BindOptional<Animator>("anim");
    Outline* outline = BindOptional<Outline>("outline");

    void Init() { ShowAnim(false); }

    // Collision, sway and glow together; the board keeps them all off.
    void ShowAnim(bool value)
    {
        if (cld)
            cld->enabled = value;
        if (anim)
            anim->enabled = value;
        if (outline)
            outline->enabled = value;
    }
};

}
