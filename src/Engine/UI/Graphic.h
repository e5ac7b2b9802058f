#pragma once

#include "Engine/Scene/Component.h"

namespace YmoGames::inline Engine {

class Painter;

// A component that draws flat pictures, on the canvas or in the world.
class Graphic : public Component {
public:
    using Component::Component;

    // The painter is set to the object's own space.
    virtual void Paint(Painter& painter) const = 0;

    // Whether it looks different from frame to frame by itself.
    virtual bool IsMoving() const { return false; }

    // The size that an "auto" length gives it when it may be that wide.
    virtual Vec2 PreferredSize(float /*width*/) const { return Vec2(0); }
};

}
