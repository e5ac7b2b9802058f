/*
 * Looks up a material's emblem when it is made, and finds the material for an object by climbing
 * to the nearest one, or null past the root.
 */
#include "Engine/Render/Material.h"

#include "Engine/Render/PictureLibrary.h"
#include "Engine/Runtime.h"

namespace YmoGames::inline Engine {

Material::Material(Object& object)
    : Component(object)
    , emblem(GetRuntime().assets.Pictures().FromAttribute(Source(), "emblem"))
{
}

const Material* Material::Above(const Object& object)
{
    if (const Material* own = object.Get<Material>())
        return own;
    return object.Parent() ? Above(*object.Parent()) : nullptr;
}

}
