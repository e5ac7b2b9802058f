#pragma once

namespace YmoGames::inline Engine {

class ObjectFactory;

// Teaches the factory the tags of the engine's own components.
void AddBuiltInTags(ObjectFactory& factory);

}
