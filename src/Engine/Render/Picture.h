#pragma once

#include "Engine/Core/Math.h"

#include <string>

namespace YmoGames::inline Engine {

// How to make a picture. It becomes pixels only when it is drawn, at the size at which it is shown.
struct Picture {
    enum class Kind { Svg, Emoji, Photograph };

    Kind kind;
    // The SVG text, the emoji, or the name of the model template to take a photograph of.
    std::string source;

    // All lengths are in canvas units at the picture's natural size.
    Vec2 size;
    // The borders that keep their size when the picture is stretched.
    Insets slice;
    float shadow = 0;
    float blur = 0;
    // Soft pictures and those that are animated in size are made once, this many pixels wide.
    int resolution = 0;

    bool IsSliced() const { return slice.Total() != Vec2(0); }
};

}
