#pragma once

#include "Engine/Scene/Component.h"
#include "Gameplay/Models/LevelCfModel.h"

namespace YmoGames::Mivora::inline Gameplay {

// One cell of the board. It only shows: the tile of its checker, the cover of a hole, and the marker of a gate. Its
// collider, on the layer "MapPos", is how a press finds it.
class MapPosCtrl final : public Component {
public:
    using Component::Component;

    Object& objMap0 = Bind("objMap0");
    Object& objMap1 = Bind("objMap1");
    Object& objHide = Bind("objHide");
    Object& objGate0 = Bind("objGate0");
    Object& objGate1 = Bind("objGate1");
    Object& objGateEx0 = Bind("objGateEx0");
    Object& objGateEx1 = Bind("objGateEx1");
    Object& objGate0End = Bind("objGate0End");
    Object& objGate1End = Bind("objGate1End");

    MapPosCfModel configModel;
    // A seat block covers it.
    bool hasSeat = false;
};

}
