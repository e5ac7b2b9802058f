/*
 * Collects the material of each colour's swatch once and later copies its look onto the board's
 * materials.
 */
#include "Gameplay/Element/BoardPalette.h"

#include "Engine/Core/Error.h"

namespace YmoGames::Mivora::inline Gameplay {

BoardPalette::BoardPalette(const Object& swatches)
{
    for (int32_t type = 0; type < ColorCount; ++type) {
        const std::string_view name = NameOf(static_cast<ObjectType>(type));
        const Object* swatch = swatches.Find(name);
        const Material* material = swatch ? swatch->Get<Material>() : nullptr;
        if (!material)
            throw Error("The board's palette has no swatch \"{}\"", name);
        // Added in the order of the types, so that a type's value is its index.
        _swatches.push_back(material);
    }
}

void BoardPalette::Paint(Material& material, ObjectType type) const
{
    const auto index = static_cast<size_t>(type);
    // Types beyond the colours leave the material untouched; a negative value turns into a huge
    // index and ends here too.
    if (index >= _swatches.size())
        return;
    material.tint = _swatches[index]->tint;
    material.emblem = _swatches[index]->emblem;
}

}
