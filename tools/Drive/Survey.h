#pragma once

#include "Engine/Runtime.h"

namespace YmoGames::Mivora::Drive {

struct SeenWidget {
    std::string name;
    // What it says; for a control, what the first text on it says.
    std::string text;
    // The part that is on screen.
    Rect pixels;
    // A tap on its middle would reach it, and it would answer.
    bool isTappable;
};

// The widgets on screen that have a name or a text, bottom first.
std::vector<SeenWidget> Survey(Runtime& runtime);

}
