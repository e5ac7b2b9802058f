#pragma once

#include "Engine/Render/Material.h"
#include "Gameplay/Models/ObjectType.h"

namespace YmoGames::Mivora::inline Gameplay {

// The materials of the twelve colours, by ObjectType: the swatches below its object, one named after each colour.
class BoardPalette {
public:
    explicit BoardPalette(const Object& swatches);

    // Gives the material the tint and emblem of the colour. A block box keeps its own.
    void Paint(Material& material, ObjectType type) const;

private:
    std::vector<const Material*> _swatches;
};

}
