#pragma once

#include "Engine/Render/Mesh.h"
#include "Engine/Templates/Element.h"

#include <set>

// The shapes that a node of a model lists become its one mesh:
//
//     <Node name="head">
//       <Sphere radius="0.2" tinted="1" gloss="0.4"/>
//       <Sphere radius="0.03" at="0.08 0 -0.18" mirror="x" color="@ink"/>
//     </Node>
//
// Every shape takes at, rotate and scale; mirror="x" or "z"; repeat with step and turn; color; tinted, the share of the
// material's tint; shade, how much darker its foot is; gloss; and glow. A <Group> places several at once.
namespace YmoGames::inline Engine {

const std::set<std::string>& ShapeTags();

Mesh BuildMesh(const Element& node);

// Equal for two nodes exactly when they list the same shapes.
std::string DescribeShapes(const Element& node);

}
