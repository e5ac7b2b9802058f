/*
 * Looks its mesh up once, when the component is constructed.
 */
#include "Engine/Render/MeshRenderer.h"

#include "Engine/Runtime.h"

namespace YmoGames::inline Engine {

MeshRenderer::MeshRenderer(Object& object)
    : Component(object)
    , mesh(GetRuntime().assets.GetMesh(Source()))
{
}

}
