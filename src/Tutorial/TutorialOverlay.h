#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/Widget.h"

namespace YmoGames::Mivora::inline Tutorial {

// The base of every tutorial's overlay. The overlay's template has the overlay's class name; it is made under the
// tutorial area and goes away when it closes.
class TutorialOverlay : public Component {
public:
    using Component::Component;

    virtual void Open() {}
    virtual void Close() { GetObject().Destroy(); }
    // Whether a press on that widget of the overlay is kept from the board beneath it.
    virtual bool KeepsPressFromBoard(const Widget& /*hit*/) const { return true; }
};

}
