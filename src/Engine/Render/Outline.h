#pragma once

#include "Engine/Scene/Component.h"

namespace YmoGames::inline Engine {

// While enabled, draws a line round the silhouette of the meshes at and below its object, and makes them glow.
class Outline final : public Component {
public:
    using Component::Component;

    bool enabled = Read("highlighted", false);
    Color color = Read("highlight", Color::White());
};

}
