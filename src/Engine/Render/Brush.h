#pragma once

#include "Engine/Core/Color.h"

namespace YmoGames::inline Engine {

class Element;

// The colour that a picture is multiplied by, graded from top to bottom.
struct Brush {
    Brush() = default;
    explicit Brush(Color color)
        : top(color)
        , bottom(color)
    {
    }

    // Reads color="top bottom", of which the second may be left out, and glow="true".
    static Brush FromAttributes(const Element& element);

    Color top;
    Color bottom;
    // Adds light to what lies beneath instead of covering it.
    bool glows = false;
};

}
