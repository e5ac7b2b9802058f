#pragma once

#include "Engine/UI/Image.h"

namespace YmoGames::Mivora::inline Skin {

// One part of a cinema's build view, built by one step: it rises into view from its base as the step is paid.
class CinemaListObjBuild final : public Component {
public:
    using Component::Component;

    // The share of the part that shows with nothing paid, and with the step paid in full.
    float minFill = Read("minFill", 0.f);
    float maxFill = Read("maxFill", 1.f);

    Image& objBuild = Bind<Image>("objBuild");
    // The faint outline of the part before it is begun.
    Object& objGhost = Bind("objGhost");
    Object& vfxBuildComplete = Bind("vfxBuildComplete");
    // Where the label of the tickets still needed stands, and where the tickets fly to.
    Object& ancPosTxt = Bind("ancPosTxt");
    Object& dstPosTicket = Bind("dstPosTicket");

    // A ratio of 0 shows the outline only; 1 or more, the whole part.
    void SetFillRatio(float ratio)
    {
        objBuild.fillAmount = minFill + std::clamp(ratio, 0.f, 1.f) * (maxFill - minFill);
    }
    void ShowWhole() { objBuild.fillAmount = 1; }
};

}
