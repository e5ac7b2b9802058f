#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Tween/Animator.h"

namespace YmoGames::Mivora::inline Skin {

// One part of a cinema's build view, built by one step. Its material's "_FillRatio" is the height up to which it is
// solid, so it rises from its base as the step is paid; above that it shows as a faint outline.
struct CinemaListObjBuild {
    float minFill = 0;
    float maxFill = 1;
    Object* objBuild = nullptr;
    Material* material = nullptr;
    Object* vfxBuildComplete = nullptr;
    // Where the label of the tickets still needed floats, and where the tickets fly to.
    Object* ancPosTxt = nullptr;
    Object* dstPosTicket = nullptr;
    Animator* anim = nullptr;

    // A ratio of 0 shows the outline only; 1 or more, the whole part.
    void SetFillRatio(float ratio) const
    {
        material->fillRatio = minFill + std::clamp(ratio, 0.f, 1.f) * (maxFill - minFill);
    }
    void SetFill(float value) const { material->fillRatio = value; }
    void Unlock() const
    {
        if (anim)
            anim->SetTrigger("unlock");
    }
};

}
